#include "components/colour_system.h"

#include <QGuiApplication>

namespace qs {

namespace {

// System-colour indexes (the code is -(index + 1)) against the palette roles that play the
// same part on this desktop; the few without a role keep their classic defaults.
TColor systemRGB(int index, const QPalette &pal)
{
    auto role = [&pal](QPalette::ColorRole r) { return fromQColor(pal.color(QPalette::Active, r)); };
    switch (index) {
    case 0: return role(QPalette::Midlight);        // scroll bar
    case 1: return role(QPalette::Dark);            // desktop
    case 2: return role(QPalette::Highlight);       // active caption
    case 3: return role(QPalette::Mid);             // inactive caption
    case 4: return role(QPalette::Window);          // menu
    case 5: return role(QPalette::Base);            // window background
    case 6: return clBlack;                          // window frame
    case 7: return role(QPalette::WindowText);      // menu text
    case 8: return role(QPalette::Text);            // window text
    case 9: return role(QPalette::HighlightedText); // caption text
    case 10: return role(QPalette::Window);         // active border
    case 11: return role(QPalette::Window);         // inactive border
    case 12: return role(QPalette::Mid);            // application workspace
    case 13: return role(QPalette::Highlight);
    case 14: return role(QPalette::HighlightedText);
    case 15: return role(QPalette::Button);         // button face
    case 16: return role(QPalette::Dark);           // button shadow
    case 17: return fromQColor(pal.color(QPalette::Disabled, QPalette::Text)); // grey text
    case 18: return role(QPalette::ButtonText);
    case 19: return role(QPalette::Light);          // inactive caption text
    case 20: return role(QPalette::Light);          // button highlight
    case 21: return role(QPalette::Shadow);         // dark 3D shadow
    case 22: return role(QPalette::Midlight);       // 3D light
    case 23: return role(QPalette::ToolTipText);    // hint text
    case 24: return role(QPalette::ToolTipBase);    // hint background
    default: return clBlack;
    }
}

}  // namespace

TColor ColorToRGB(TColor color, const QPalette &palette)
{
    if (!isSystemColor(color))
        return color & 0xFFFFFF;
    return systemRGB(-color - 1, palette);
}

TColor ColorToRGB(TColor color)
{
    return ColorToRGB(color, QGuiApplication::palette());
}

TColor ShadeColor(TColor color, int p)
{
    return Shade(ColorToRGB(color), p);
}

QColor toQColor(TColor color, const QPalette &palette)
{
    const TColor rgb = ColorToRGB(color, palette);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QColor toQColor(TColor color)
{
    return toQColor(color, QGuiApplication::palette());
}

TColor fromQColor(const QColor &color)
{
    return RGB(color.red(), color.green(), color.blue());
}

}  // namespace qs
