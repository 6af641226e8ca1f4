#pragma once
// The tag dialogs on the editor's real main window: the tag dialog fixture with settings
// present, the forms a test starts with in their globals, the main window shown and active,
// and the menu item that shows a form.

#include "editor/main_window.h"
#include "editor/tag_commands_ui.h"
#include "tag_dialog_fixture.h"
#include "tests/support/form_globals.h"
#include "tests/support/main_window_start.h"

#include <QAction>
#include <QLatin1String>
#include <memory>

namespace tagdialogs {

class TagDialogEditorFixture : public TagDialogFixture {
protected:
    // An empty QUILLST.INI, the forms in this order, then the main window. For SetUp, after
    // TagDialogFixture::SetUp.
    template <typename... Form>
    void start(Form *&...globals)
    {
        ASSERT_TRUE(qs::test::writeEmptySettings());
        (forms.create(globals), ...);
        window = qs::test::showMainWindow();
    }
    void TearDown() override
    {
        window.reset();
        forms.clear();
        TagDialogFixture::TearDown();
    }

    // The menu item shows the form, which becomes the active window.
    void open(const char *item, QWidget *form)
    {
        QAction *action = window->tagCommands->action(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        ASSERT_TRUE(form->isVisible()) << item;
        activate(form);
    }

    qs::test::FormGlobals forms;
    std::unique_ptr<quillst::TForm1> window;
};

}  // namespace tagdialogs
