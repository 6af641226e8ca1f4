/*
 * Joins the dialog's values into one IMG line, attribute by attribute, leaving out zero sizes and
 * a zero delay.
 */
#include "dialogs/video_clip_html.h"

namespace quillst {

QString buildVideoClipLine(const VideoClipValues &v)
{
    // Both tables are indexed by the enum values, so their order must follow StartOption and
    // Alignment.
    static const char *const kStart[] = {" START=FILEOPEN ", " START=MOUSEOVER ", " START=FILEOPEN,MOUSEOVER"};
    static const char *const kAlign[] = {" ALIGN=LEFT ", " ALIGN=RIGHT ", " ALIGN=CENTER "};
    QString line = QStringLiteral("<IMG DYNSRC=\"") + v.clipName + QStringLiteral("\" SRC=\"") + v.pictureName +
                   QStringLiteral("\" ");
    line += QLatin1String(kStart[v.start]);
    // The loop attribute carries a blank on each side: the third start option ends without one.
    line += v.infiniteLoops ? QStringLiteral(" LOOP=INFINITE ") : QStringLiteral(" LOOP=%1 ").arg(v.loops);
    // A height of 120 with a width of 0 adds only HEIGHT=120. These two parts end without a blank,
    // so whatever follows them must begin with one.
    if (v.height != 0)
        line += QStringLiteral(" HEIGHT=%1").arg(v.height);
    if (v.width != 0)
        line += QStringLiteral(" WIDTH=%1").arg(v.width);
    if (v.loopDelay != 0)
        line += QStringLiteral(" LOOPDELAY=%1 ").arg(v.loopDelay);
    line += QLatin1String(kAlign[v.alignment]);
    return line + u'>';
}

}  // namespace quillst
