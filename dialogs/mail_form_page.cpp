/*
 * Builds the text of the mail form from the designer's values. The form part is common to both
 * uses, and a page frame is put round it unless the form is meant for the active document.
 */
#include "dialogs/mail_form_page.h"

#include "dialogs/program_version.h"

namespace quillst {

QString mailFormCommentLine()
{
    return QStringLiteral("<!-- Mail form page created automatically by quillstead ") + ProgramVersion +
           QStringLiteral(", Copyright (c) The Quillstead developers -->");
}

QStringList mailFormLines(const MailFormValues &v)
{
    // The flag is tested before and after the form part, so the opening and closing lines of the
    // frame appear together or not at all. A whole page has 18 lines: 5 before the form, 12 of the
    // form and 1 after it. For the active document only the 12 remain.
    const bool page = !v.copyToDocument;
    QStringList lines;
    if (page) {
        // The empty BODY element comes before the head, as the page has always been written.
        lines << mailFormCommentLine() << QStringLiteral("<HTML>")
              << QStringLiteral("<BODY BACKGROUND=\"") + v.backgroundImage +
                     QStringLiteral("\" TEXT=\"#0000FF\" LINK=\"#FF0000\" VLINK=\"#A0A0A4\" ALINK=\"#808000\"></BODY>")
              << QStringLiteral("<CENTER>")
              << QStringLiteral("<HEAD><TITLE>") + v.caption + QStringLiteral("</TITLE></HEAD>");
    }
    // Either source is used alone: with useCgi set, the script text becomes the action as typed
    // and the email value is ignored.
    const QString action = v.useCgi ? v.cgiScript : QStringLiteral("mailto:") + v.email;
    const QString rule = QStringLiteral("<HR SIZE=3>");
    lines << rule << QStringLiteral("<CENTER>") << QStringLiteral("<H4>")
          << QStringLiteral("<FORM METHOD=POST ACTION=\"") + action + QStringLiteral("\">")
          << v.senderPrompt + QStringLiteral(" <INPUT TYPE=\"TEXT\" SIZE=\"40\" NAME=\"FROM\"><BR>")
          << v.subjectPrompt + QStringLiteral(" <INPUT TYPE=\"TEXT\" SIZE=\"40\" NAME=\"SUBJECT\"><BR>") << rule
          << v.messagePrompt + QStringLiteral(" <TEXTAREA NAME=\"MESSAGE\" ROWS=25 COLS=72></TEXTAREA><BR>") << rule
          << QStringLiteral("<INPUT TYPE=\"submit\" VALUE=\"") + v.sendCaption +
                 QStringLiteral("\"><INPUT TYPE=\"reset\"  VALUE=\"") + v.cancelCaption + QStringLiteral("\">")
          << rule << QStringLiteral("</CENTER></FORM>");
    if (page)
        lines << QStringLiteral("</HTML>");
    return lines;
}

}  // namespace quillst
