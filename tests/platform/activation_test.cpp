// When a form's activation handler runs: from another window of the program yes; after a box
// the form opened, or back from another program, no.
#include "platform/activation.h"
#include "tests/support/activate.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace qs;

namespace {

using qs::test::activate;

class ActivationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.setObjectName("form");
        other.setObjectName("other");
        form.show();
        other.show();
        QApplication::processEvents();
        activate(&other);
        FormActivation::watch(&form, [this] { ++runs; });
    }

    QWidget form;
    QWidget other;
    int runs = 0;
};

}  // namespace

TEST_F(ActivationTest, RunsWhenComingFromAnotherWindowOfTheProgram)
{
    activate(&form);
    EXPECT_EQ(runs, 1);
    activate(&form);  // already active
    EXPECT_EQ(runs, 1);
    activate(&other);
    activate(&form);
    EXPECT_EQ(runs, 2);
    activate(nullptr);  // another program in front, then back
    activate(&form);
    EXPECT_EQ(runs, 2);
}

TEST_F(ActivationTest, BoxesCountOnlyWhenAnotherFormOpenedThem)
{
    struct Case { const char *name; bool ownedByForm; bool modal; int expectedRuns; };
    const Case cases[] = {
        {"modal box of the form", true, true, 0},
        {"modal box of the other window", false, true, 1},
        {"modeless window of the form", true, false, 1},
    };
    for (const Case &c : cases) {
        activate(&other);
        runs = 0;
        auto *box = new QWidget(c.ownedByForm ? &form : &other, Qt::Dialog);
        box->setWindowModality(c.modal ? Qt::ApplicationModal : Qt::NonModal);
        box->show();
        activate(box);
        delete box;  // gone before the form is active again, as a closed box is
        activate(&form);
        EXPECT_EQ(runs, c.expectedRuns) << c.name;
    }
}

// A handler that opens a box is not run again when that box closes: no loop of boxes.
TEST_F(ActivationTest, HandlerThatShowsABoxRunsOnce)
{
    FormActivation::watch(&form, [this] {
        QTimer::singleShot(0, [] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            activate(box);
            box->close();
            activate(box->parentWidget()->window());
        });
        QMessageBox::warning(&form, "Warning", "missing");
    });
    activate(&form);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(runs, 1);
}
