// The owner-drawn check boxes in every dialog that carries them, as a user meets them: at the
// dialog's own size and larger, each box is at least its size hint, lies within its page, and
// toggles by a click and by Space.
#include "components/toggler.h"
#include "dialogs/bitmap_viewer.h"
#include "dialogs/gif_viewer.h"
#include "dialogs/mail_form.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/thumbnail_wizard.h"
#include "tests/dialogs/settings_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace quillst {
namespace {

// Brings the page that holds the box to the front, as clicking its tab would.
void reveal(QWidget *box)
{
    // Climbs from the box to the window, so with nested pages the outer ones are brought forward
    // too.
    for (QWidget *w = box; w && w->parentWidget(); w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!stack)
            continue;
        // A QTabWidget keeps its pages in an inner QStackedWidget. Switching through the tab
        // widget keeps the tab bar in step with the page.
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}

// Lets posted layout, show and resize events run. Handling one event can post another, hence
// several passes.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Captions come in the order findChildren meets the boxes, so the expected lists depend on the
// order of the child widgets.
QStringList captionsOf(QDialog &dialog)
{
    QStringList found;
    for (qs::TCheckBoxBase *box : dialog.findChildren<qs::TCheckBoxBase *>())
        found << box->Caption();
    return found;
}

// Leaves each box in the state it found, since the same dialog is checked again at a larger size.
// A failed ASSERT here ends only this call, not the calling test.
void checkBoxesWork(QDialog &dialog)
{
    const QList<qs::TCheckBoxBase *> boxes = dialog.findChildren<qs::TCheckBoxBase *>();
    for (qs::TCheckBoxBase *box : boxes) {
        const std::string name = box->Caption().toStdString();
        reveal(box);
        settle();
        ASSERT_TRUE(box->isVisible()) << name;
        const QSize hint = box->sizeHint();
        EXPECT_GE(hint.height(), 17) << name;
        EXPECT_GE(box->width(), hint.width()) << name << " is " << box->width() << " wide";
        EXPECT_GE(box->height(), hint.height()) << name << " is " << box->height() << " high";
        // The box's rectangle in window coordinates, to catch one that is laid out partly beyond
        // the window's edge.
        const QRect onPage(box->mapTo(box->window(), QPoint(0, 0)), box->size());
        EXPECT_TRUE(box->window()->rect().contains(onPage)) << name;

        int clicks = 0;
        const auto counter = QObject::connect(box, &qs::TCheckBoxBase::OnClick, [&] { ++clicks; });
        const bool before = box->Checked();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
        EXPECT_NE(box->Checked(), before) << name << ": a click on the box";
        // Three pixels inside the right end of the size hint lands on the end of the caption,
        // which must toggle like the box itself.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(hint.width() - 3, box->height() / 2));
        EXPECT_EQ(box->Checked(), before) << name << ": a click on the caption";
        EXPECT_TRUE(box->hasFocus()) << name;
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_NE(box->Checked(), before) << name << ": Space";
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_EQ(box->Checked(), before) << name << ": Space again";
        // Two mouse clicks and two Space presses: a box that starts unchecked goes on, off, on,
        // off, with one OnClick for each change.
        EXPECT_EQ(clicks, 4) << name;
        // The lambda refers to clicks, which ends with this pass while the box lives on.
        QObject::disconnect(counter);
    }
}

// The factory delays building a dialog until its turn, so only one exists at a time.
struct DialogCase {
    const char *name;
    std::function<std::unique_ptr<QDialog>()> make;
    QStringList captions;
};

class DialogCheckBoxes : public test::SettingsHome {};

TEST_F(DialogCheckBoxes, VisibleAtLeastTheirSizeAndToggleByClickAndSpace)
{
    const DialogCase cases[] = {
        {"settings", [] { return std::make_unique<TForm20>(); },
         {"Use autosave feature", "Create backupfiles", "Create last modified on pages", "Load template at startup",
          "Enable did you know feature", "Autocheck for macro's", "Buttonbar off", "Statusbar off",
          "Balloon hints off"}},
        {"thumbnail wizard", [] { return std::make_unique<TForm43>(); }, {"Copy to active page"}},
        {"mail form", [] { return std::make_unique<TForm2>(); }, {"Copy to active document"}},
        {"GIF viewer", [] { return std::make_unique<TForm39>(); }, {"Stretch"}},
        {"bitmap viewer", [] { return std::make_unique<TForm40>(); }, {"Stretch image"}},
    };
    for (const DialogCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QDialog> dialog = c.make();
        dialog->show();
        // A widget reports hasFocus() only while its window is the active one.
        QApplication::setActiveWindow(dialog.get());
        settle();
        // Checked before the boxes are tried, because a dialog without any would pass the loop
        // untested.
        ASSERT_EQ(captionsOf(*dialog), c.captions);
        // At the size the dialog comes up with, then on a larger window.
        for (const double grow : {1.0, 1.5}) {
            SCOPED_TRACE(grow);
            if (grow > 1.0) {
                // A maximised window would not take the new size, so it returns to the normal
                // state first.
                dialog->setWindowState(Qt::WindowNoState);
                // Grows from the size on screen: 400 by 300 would become 600 by 450.
                dialog->resize(dialog->size() * grow);
                settle();
            }
            checkBoxesWork(*dialog);
        }
    }
}

}  // namespace
}  // namespace quillst
