#pragma once
// The "&Options" switches on the main window: the button bars, the balloon hints and the
// status bar, the tips of the day with their question and Timer6, and the autosave button
// SpeedButton26. Nothing here is stored: every run starts with the parts shown, tips off.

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

// What the switches need of the main window.
struct WindowOptionsHost {
    QWidget *window = nullptr;
    QMenu *optionsMenu = nullptr;
    QWidget *panel1 = nullptr;      // upper button bar
    QWidget *panel3 = nullptr;      // side button bar
    QWidget *memopanel = nullptr;   // the notebook
    QWidget *statusBar = nullptr;
    qs::TBalloonHint *balloonHint = nullptr;
    QAbstractButton *autoSaveButton = nullptr;
    std::function<bool()> autoSaveOn;
    std::function<void(bool)> setAutoSaveOn;
    // The screen the layout steps measure; empty means the primary screen.
    std::function<QSize()> screenSize = {};
};

class WindowOptions : public QObject {
    Q_OBJECT
public:
    WindowOptions(WindowOptionsHost host, QObject *parent);

    QAction *Hidebuttonbar1 = nullptr;  // "Hide button bar"
    QAction *Turnoffballoonhints1 = nullptr;  // "Turn off balloon hints"
    QAction *Turnoffstatusbar1 = nullptr;  // "Turn off statusbar"
    QAction *Usedidyouknowfeature1 = nullptr;  // "Use did you know feature"
    TTipDialog *LMDTipDlg1 = nullptr;  // "Did you know?"
    bool TipsOn = false;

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

    WindowOptionsHost host_;
    bool tipShowing_ = false;
};

}  // namespace quillst
