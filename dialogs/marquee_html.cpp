/*
 * Turns the marquee dialog's values into the HTML lines to insert, and a scroll bar's position
 * into its meter caption, without keeping any state between calls.
 */
#include "dialogs/marquee_html.h"

namespace quillst {

QStringList buildMarqueeLines(const MarqueeValues &v)
{
    // Both tables are indexed by enum value, so their order must match Direction and Behaviour.
    static const char *const kDirection[] = {"DIRECTION=RIGHT ", "DIRECTION=LEFT "};
    static const char *const kBehaviour[] = {" BEHAVIOUR=SCROLL ", " BEHAVIOUR=SLIDE ", " BEHAVIOUR=ALTERNATE "};
    QStringList lines;
    if (v.borders)
        lines << QStringLiteral("<TABLE BORDER=2><TR><TD>");
    QString marquee = QStringLiteral("<MARQUEE ") + QLatin1String(kDirection[v.direction]) +
                      QLatin1String(kBehaviour[v.behaviour]);
    marquee += v.loops == 0 ? QStringLiteral(" LOOP=INFINITE ") : QStringLiteral(" LOOP=%1 ").arg(v.loops);
    // Each arg() fills the lowest marker left, so the calls must follow the marker order. The
    // values are integers and cannot bring in a marker of their own.
    marquee += QStringLiteral("SCROLLAMOUNT=%1 HEIGHT=%2 WIDTH=%3 VSPACE=%4 HSPACE=%5 >")
                   .arg(v.scrollAmount).arg(v.height).arg(v.width).arg(v.vspace).arg(v.hspace);
    lines << marquee << v.text << QStringLiteral("</MARQUEE>");
    if (v.borders)
        lines << QStringLiteral("</TABLE>");
    return lines;
}

QString marqueeMeterCaption(MarqueeMeter meter, int value)
{
    static const char *const kPrefix[] = {"Height = ", "Width = ", "Scroll = ", "Loops = ", "Vspace = ", "Hspace = "};
    if (meter == MarqueeMeter::Loops && value == 0)
        return QStringLiteral("Infinite");
    return QLatin1String(kPrefix[int(meter)]) + QString::number(value);
}

}  // namespace quillst
