/*
 * Produces the page's HTML as two lists of lines, the head first and the closing part second,
 * which the caller joins in that order. Neither function keeps state, so both must be given the
 * same background value for their tags to pair up.
 */
#include "dialogs/index_wizard_page.h"

namespace quillst {

namespace {
const QString kRule = QStringLiteral("<HR SIZE=3>");
}

QStringList indexPageHead(const IndexPageValues &v)
{
    QStringList lines{QStringLiteral("<!-- autocreated index page by quillstead vs 1.0 -->"), QStringLiteral("<HTML>"),
                      QStringLiteral("<HEAD>")};
    // Without a background picture the page has no BODY tag at all.
    if (!v.backgroundImage.isEmpty())
        lines << QStringLiteral("<BODY BACKGROUND=\"") + v.backgroundImage + QStringLiteral("\">");
    lines << QStringLiteral(" <TITLE>") + v.pageName + QStringLiteral("</TITLE>") << QStringLiteral("</HEAD>") << kRule
          << QStringLiteral("<H3>Welcom to ") + v.yourName + QStringLiteral("'s page</H3><BR>");
    return lines;
}

QStringList indexPageClosing(const IndexPageValues &v)
{
    QStringList lines;
    // The address goes in twice, as the mailto target and as the visible text.
    if (v.includeEmail) {
        lines << kRule << QStringLiteral("<CENTER>")
              << QStringLiteral("<H2>Email me at <A HREF=\"mailto:") + v.email + QStringLiteral("\">") + v.email +
                     QStringLiteral("</A></H2><BR>")
              << QStringLiteral("</CENTER>") << kRule;
    }
    // Tests the same condition as indexPageHead(), so BODY is closed exactly when it was opened.
    if (!v.backgroundImage.isEmpty())
        lines << QStringLiteral("</BODY>");
    lines << QStringLiteral("</HTML>");
    return lines;
}

}  // namespace quillst
