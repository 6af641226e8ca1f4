#pragma once
// The "&Options" switches on the main window: the button bars, the balloon hints and the
// status bar, the tips of the day with their question and Timer6, and the autosave button
// SpeedButton26. Nothing here is stored: every run starts with the parts shown, tips off.

#include "editor/editor_shell.h"

#include <QObject>
#include <QSize>
#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

namespace qs {
class TBalloonHint;
}

namespace quillst {

class TTipDialog;

class WindowOptions : public QObject {
    Q_OBJECT
public:
    // `panel1` and `panel3` are the upper and the side button bar, `memopanel` the notebook,
    // `autoSaveButton` SpeedButton26.
    WindowOptions(EditorShell &shell, QWidget *panel1, QWidget *panel3, QWidget *memopanel,
                  qs::TBalloonHint *balloonHint, QAbstractButton *autoSaveButton, QObject *parent);

    QAction *Hidebuttonbar1 = nullptr;  // "Hide button bar"
    QAction *Turnoffballoonhints1 = nullptr;  // "Turn off balloon hints"
    QAction *Turnoffstatusbar1 = nullptr;  // "Turn off statusbar"
    QAction *Usedidyouknowfeature1 = nullptr;  // "Use did you know feature"
    TTipDialog *LMDTipDlg1 = nullptr;  // "Did you know?"
    bool TipsOn = false;
    // The screen the layout steps measure; empty means the primary screen.
    std::function<QSize()> screenSize;

    void Hidebuttonbar1Click();
    void Turnoffballoonhints1Click();
    void Turnoffstatusbar1Click();
    void Usedidyouknowfeature1Click();
    void SpeedButton26Click();
    // Shows a tip while tips are on.
    void Timer6Timer();

private:
    QSize screen() const;
    // The tip dialog, unless it or another modal box is already up: a tick never stacks boxes.
    void showTip();

    EditorShell &shell_;
    QWidget *panel1_;
    QWidget *panel3_;
    QWidget *memopanel_;
    qs::TBalloonHint *balloonHint_;
    QAbstractButton *autoSaveButton_;
    bool tipShowing_ = false;
};

}  // namespace quillst
