#pragma once
// The wizard form tests' fixture: the tag dialogs' private home and answered boxes, and a
// fresh form shown and activated for each test.

#include "tests/dialogs/tag_dialog_fixture.h"

#include <memory>

template <typename Form>
class WizardFixture : public tagdialogs::TagDialogFixture {
protected:
    void SetUp() override
    {
        TagDialogFixture::SetUp();
        form = std::make_unique<Form>();
        prepare();
        showAndActivate(form.get());
    }
    void TearDown() override
    {
        form.reset();
        TagDialogFixture::TearDown();
    }
    // Runs before the form is first shown.
    virtual void prepare() {}

    std::unique_ptr<Form> form;
};
