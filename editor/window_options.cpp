/*
 * Works out what each option switch should change, without touching a widget: the caller passes
 * the state before the click and applies the returned step. A step's checked value is the opposite
 * of the one passed in, and its caption names what the next click will do. Optional fields left
 * empty mean that part stays where it is.
 */
#include "editor/window_options.h"

namespace quillst {

// On a 640x480 screen, hiding gives the notebook (5, 1) with 616 by 405; showing gives (56, 48)
// with 567 by 360, the same numbers as mainWindowLayout(). Change the two functions together.
SwitchStep switchButtonBar(bool checked, QSize screen)
{
    const int w = screen.width();
    const int h = screen.height();
    SwitchStep step;
    step.checked = !checked;
    step.panel1Width = w - 25;
    if (checked) {
        step.caption = QStringLiteral("Show buttonbar");
        step.memopanel = QRect(5, 1, w - 24, h - 75);
    } else {
        step.caption = QStringLiteral("Hide buttonbar");
        step.memopanel = QRect(56, 48, w - 73, h - 120);
    }
    return step;
}

// memopanel is a copy of the current place; setHeight() keeps its top and left. At a height of
// 360, hiding returns 378, and showing on a 480-high screen returns 360.
SwitchStep switchStatusBar(bool checked, QSize screen, QRect memopanel)
{
    SwitchStep step;
    step.checked = !checked;
    if (checked) {
        step.caption = QStringLiteral("Turn on statusbar");
        memopanel.setHeight(memopanel.height() + kStatusBarRoom);
    } else {
        step.caption = kStatusBarCaption;
        memopanel.setHeight(screen.height() - 120);
    }
    step.memopanel = memopanel;
    return step;
}

// Moves nothing, so both optional fields stay empty and must not be dereferenced by the caller.
SwitchStep switchBalloonHints(bool checked)
{
    SwitchStep step;
    step.checked = !checked;
    step.caption = checked ? QStringLiteral("Turn on balloon hints") : kBalloonHintsCaption;
    return step;
}

AutoSaveStep switchAutoSave(bool on)
{
    if (on)
        return {false, QStringLiteral("Enable autosave feature")};
    return {true, QStringLiteral("Disable autosave feature")};
}

const QStringList &tipsOfTheDay()
{
    static const QStringList tips = {
        QStringLiteral("You can easy create pages for you website, by using one of the creation wizards?"),
        QStringLiteral("You can easily use the microsoft extensions, by using the specially setup forms?"),
        QStringLiteral("You can Import text into a html file, and quillstead can convert it to html in the process?"),
        QStringLiteral("You can test your pages via the internal viewer, but also via netscape?"),
        QStringLiteral("You can insert new tags easy?"),
        QStringLiteral("You can use templates for that unique \"your page look\"?"),
        QStringLiteral("You can use autosave features that are totaly adjustable to your needs?"),
        QStringLiteral("You can use .bak file creation for safety?"),
        QStringLiteral("You can use an export filter to standard asci?"),
        QStringLiteral("That quillstead some tags updates, instead of just adding them."),
        QStringLiteral("Some tags only can be used once in a webpage."),
        QStringLiteral("You can directly upload your pages to internet without external FTP software?."),
        QStringLiteral("You can compress your html files, and save harddrive space"),
        QStringLiteral("QUILLSTEAD has a thumbnail wizard, easy creation of thumbnailed pages it can be done"),
        QStringLiteral("You can launch your own browser?"),
        QStringLiteral("You can import textfiles as real html?"),
    };
    return tips;
}

}  // namespace quillst
