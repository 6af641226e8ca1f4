/*
 * Fills the Options menu and carries out its switches on the bars, the notebook, the balloon hints
 * and the autosave flag. A click on a check item reads the state before the click from the item's
 * data, gets a step from the plain functions, applies it to the widgets and stores the new state
 * back. Tips work differently: a yes/no question sets TipsOn, and Timer6Timer shows a tip on each
 * call while it is set.
 */
#include "editor/window_options_ui.h"

#include "components/balloon.h"
#include "components/message_dialog.h"
#include "components/status_bar.h"
#include "editor/tip_dialog.h"
#include "editor/window_options.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

namespace quillst {

namespace {

QAction *switchItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    item->setChecked(true);
    return item;
}

// The item's check mark is the state; a trigger has already flipped it, so the state the
// step starts from is kept apart in the item's data.
bool wasChecked(const QAction *item)
{
    return item->data().toBool();
}

// Data and check mark are written together, so the next click starts from the right state.
// setChecked() emits toggled but not triggered, so the click handlers connected to triggered do
// not run again.
void applyCheck(QAction *item, const SwitchStep &step)
{
    item->setData(step.checked);
    item->setChecked(step.checked);
    item->setText(step.caption);
}

}  // namespace

WindowOptions::WindowOptions(EditorShell &shell, QWidget *panel1, QWidget *panel3, QWidget *memopanel,
                             qs::TBalloonHint *balloonHint, QAbstractButton *autoSaveButton, QObject *parent)
    : QObject(parent), shell_(shell), panel1_(panel1), panel3_(panel3), memopanel_(memopanel),
      balloonHint_(balloonHint), autoSaveButton_(autoSaveButton)
{
    QMenu *menu = shell_.menu(EditorShell::Menu::Options);
    if (!menu->isEmpty())
        menu->addSeparator();
    Hidebuttonbar1 = switchItem(menu, "Hidebuttonbar1", kHideButtonBarCaption);
    Turnoffballoonhints1 = switchItem(menu, "Turnoffballoonhints1", kBalloonHintsCaption);
    Turnoffstatusbar1 = switchItem(menu, "Turnoffstatusbar1", kStatusBarCaption);
    // Has to match the initial check mark. Without data wasChecked() would return false, and the
    // first click would show parts that are already visible instead of hiding them.
    for (QAction *item : {Hidebuttonbar1, Turnoffballoonhints1, Turnoffstatusbar1})
        item->setData(true);
    Usedidyouknowfeature1 = menu->addAction(kTipsCaption);
    Usedidyouknowfeature1->setObjectName(QStringLiteral("Usedidyouknowfeature1"));
    connect(Hidebuttonbar1, &QAction::triggered, this, &WindowOptions::Hidebuttonbar1Click);
    connect(Turnoffballoonhints1, &QAction::triggered, this, &WindowOptions::Turnoffballoonhints1Click);
    connect(Turnoffstatusbar1, &QAction::triggered, this, &WindowOptions::Turnoffstatusbar1Click);
    connect(Usedidyouknowfeature1, &QAction::triggered, this, &WindowOptions::Usedidyouknowfeature1Click);
    if (autoSaveButton_)
        connect(autoSaveButton_, &QAbstractButton::clicked, this, &WindowOptions::SpeedButton26Click);

    LMDTipDlg1 = new TTipDialog(shell_.shellWindow());
    LMDTipDlg1->setTitle(QStringLiteral("QUILLSTEAD"));
    LMDTipDlg1->setHeader(QStringLiteral("Did you know?"));
    LMDTipDlg1->setHelpCaption(QStringLiteral("Did you know?"));
    LMDTipDlg1->setTips(tipsOfTheDay());
}

// A screenSize function, if set, takes precedence over the real screen. With no primary screen the
// size falls back to 640x480, so the layout sums still have something to work with.
QSize WindowOptions::screen() const
{
    if (screenSize)
        return screenSize();
    QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry().size() : QSize(640, 480);
}

void WindowOptions::Hidebuttonbar1Click()
{
    const SwitchStep step = switchButtonBar(wasChecked(Hidebuttonbar1), screen());
    panel1_->setVisible(step.checked);
    panel3_->setVisible(step.checked);
    applyCheck(Hidebuttonbar1, step);
    // Both optionals can be dereferenced because switchButtonBar() sets them in either direction.
    // The bar keeps its height; just its width follows the screen.
    panel1_->resize(*step.panel1Width, panel1_->height());
    memopanel_->setGeometry(*step.memopanel);
}

void WindowOptions::Turnoffstatusbar1Click()
{
    // The notebook's current geometry goes in because hiding adds to the present height instead of
    // computing it from the screen.
    const SwitchStep step = switchStatusBar(wasChecked(Turnoffstatusbar1), screen(), memopanel_->geometry());
    shell_.shellStatusBar()->setVisible(step.checked);
    applyCheck(Turnoffstatusbar1, step);
    memopanel_->setGeometry(*step.memopanel);
}

void WindowOptions::Turnoffballoonhints1Click()
{
    const SwitchStep step = switchBalloonHints(wasChecked(Turnoffballoonhints1));
    applyCheck(Turnoffballoonhints1, step);
    // The item's check and caption change even when there is no balloon object to switch.
    if (balloonHint_)
        balloonHint_->setActive(step.checked);
}

void WindowOptions::SpeedButton26Click()
{
    // Only the switch flips; the autosave timer looks at it on each tick.
    const AutoSaveStep step = switchAutoSave(shell_.switchOn(EditorShell::Switch::AutoSave));
    shell_.switchOn(EditorShell::Switch::AutoSave) = step.on;
    // The button is used unchecked: the constructor connects this handler only if the button
    // exists, so a direct call needs one too.
    autoSaveButton_->setToolTip(step.hint);
}

void WindowOptions::Usedidyouknowfeature1Click()
{
    const int answer = qs::MessageDlg(shell_.shellWindow(), kTipsQuestion, qs::mtInformation, qs::mbYes | qs::mbNo);
    // Any answer but Yes, closing the box included, turns the tips off. Yes shows the first tip at
    // once instead of waiting for the timer.
    TipsOn = answer == qs::mrYes;
    if (TipsOn)
        showTip();
}

void WindowOptions::Timer6Timer()
{
    if (TipsOn)
        showTip();
}

void WindowOptions::showTip()
{
    // Timers keep firing while a modal dialog runs its event loop, so without the flag a tick
    // could open a second tip over the first. A tip is also skipped while another modal window is
    // open; it is not queued, and the next tick tries again.
    if (tipShowing_ || QApplication::activeModalWidget())
        return;
    tipShowing_ = true;
    LMDTipDlg1->Execute();
    tipShowing_ = false;
}

}  // namespace quillst
