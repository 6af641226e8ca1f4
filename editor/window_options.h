#pragma once
// The "&Options" switches of the main window as plain steps: what each switch does to the
// item's check and caption and where the notebook goes, from the screen size alone; the
// autosave button's hint; the tips of the day. QtCore only.

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace quillst {

// The items' first captions; each starts checked (the part is shown).
inline const QString kHideButtonBarCaption = QStringLiteral("Hide button bar");
inline const QString kBalloonHintsCaption = QStringLiteral("Turn off balloon hints");
inline const QString kStatusBarCaption = QStringLiteral("Turn off statusbar");
inline const QString kTipsCaption = QStringLiteral("Use did you know feature");
inline const QString kTipsQuestion = QStringLiteral("Do you want to have the did you popups? ");

// One choice of a switch item. `checked` is the item's new check mark, which is also whether
// its part is shown (or, for the balloon hints, active).
struct SwitchStep {
    bool checked = true;
    QString caption;
    std::optional<QRect> memopanel;   // the notebook's new place, when it moves
    std::optional<int> panel1Width;   // the upper bar's new width, when it is set
};

// The status bar's height that the notebook takes over when the bar is hidden.
constexpr int kStatusBarRoom = 18;

// "Hide button bar": both bars go and the notebook fills their room, or both come back and the
// notebook takes its start-up place. Sizes come from the screen, not from the current layout.
SwitchStep switchButtonBar(bool checked, QSize screen);
// "Turn off statusbar": hiding adds the bar's room to the notebook's current height; showing
// gives the notebook the start-up height.
SwitchStep switchStatusBar(bool checked, QSize screen, QRect memopanel);
// "Turn off balloon hints": the new check is the balloons' new Active.
SwitchStep switchBalloonHints(bool checked);

// SpeedButton26: autosave flips; the hint says what the next click will do.
struct AutoSaveStep {
    bool on = false;
    QString hint;
};
AutoSaveStep switchAutoSave(bool on);

// The tip dialog's texts, in the order they are shown.
const QStringList &tipsOfTheDay();

}  // namespace quillst
