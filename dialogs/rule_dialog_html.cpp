/*
 * Builds the one ruler line from the dialog's values, as a picture or as a rule with optional
 * attributes.
 */
#include "dialogs/rule_dialog_html.h"

namespace quillst {

QString buildRuleLine(const RuleValues &v)
{
    if (v.graphic)
        return QStringLiteral("<IMG SRC=\"") + v.pictureName + QStringLiteral("\">");
    static const char *const kAlignWords[] = {"Right", "Left", "Center"};
    QString line = QStringLiteral("<HR");
    // Height 2, size 50 and Center give Size="2" Width="50" Align="Center"; with both at 0 just
    // Align remains.
    if (v.breaklineHeight != 0)
        line += QStringLiteral(" Size=\"%1\"").arg(v.breaklineHeight);
    if (v.breaklineSize != 0)
        line += QStringLiteral(" Width=\"%1\"").arg(v.breaklineSize);
    if (v.alignment != RuleValues::NoAlignment)
        line += QStringLiteral(" Align=\"%1\"").arg(QLatin1String(kAlignWords[v.alignment]));
    return line + u'>';
}

}  // namespace quillst
