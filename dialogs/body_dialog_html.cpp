/*
 * Joins the dialog's values into a single BODY line, with every colour attribute present even when
 * its text is empty: an unchosen text colour gives TEXT="#".
 */
#include "dialogs/body_dialog_html.h"

namespace quillst {

QString buildBodyLine(const BodyTagValues &v)
{
    // Both forms begin with the quote that closes BACKGROUND, and end just before the background
    // colour's digits.
    const QString opener = v.watermark ? QStringLiteral("\" BGPROPERTIES=FIXED BGCOLOR=\"#")
                                       : QStringLiteral("\" BGCOLOR=\"#");
    return QStringLiteral("<BODY BACKGROUND=\"") + v.background + opener + v.backgroundColour +
           QStringLiteral("\" TEXT=\"#") + v.textColour + QStringLiteral("\" LINK=\"#") + v.linkColour +
           QStringLiteral("\" ALINK=\"#") + v.activeLinkColour + QStringLiteral("\" VLINK=\"#") +
           v.visitedLinkColour + QStringLiteral("\"> </BODY>");
}

}  // namespace quillst
