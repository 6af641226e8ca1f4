#include "dialogs/frames_dialog_html.h"

namespace quillst {

QStringList buildFramesLines(const FramesValues &v)
{
    const QString columns = QString::number(v.columns);
    QStringList lines{
        QStringLiteral("<FRAMESET COLS=\"") + columns + QStringLiteral("%,") + columns + QStringLiteral("%\">"),
        QStringLiteral(" <FRAMESET ROWS=\"") + QString::number(v.rows) + QStringLiteral("%\">"),
        QStringLiteral("  <FRAME SRC=\"") + v.firstUrl + QStringLiteral("\" TARGET=\"") + v.firstTarget +
            QStringLiteral("\">"),
        QStringLiteral("   <FRAME SRC=\"") + v.secondUrl + QStringLiteral("\" NAME=\"") + v.secondName +
            QStringLiteral("\">"),
        QStringLiteral("  <FRAME NAME=\"") + v.thirdName + QStringLiteral("\">"),
        QStringLiteral(" </FRAMESET>"),
        QStringLiteral("<NOFRAMES>"),
    };
    lines << v.noFrames << QStringLiteral("</NOFRAMES>");
    return lines;
}

}  // namespace quillst
