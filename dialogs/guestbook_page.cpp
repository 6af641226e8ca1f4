/*
 * Turns the values of the guestbook form into lists of HTML lines for the caller to append to the
 * page. The functions keep no state and touch no widget, and an empty list means there is nothing
 * to add. The form opened by the start lines is ended by the closing lines, so the start has to
 * come before the fields and the closing lines last.
 */
#include "dialogs/guestbook_page.h"

namespace quillst {

namespace {

// The CENTER opened in the first line is closed in the second, so the two lines belong together.
// Type "reset" with caption "Clear" gives an INPUT whose TYPE is "reset" and whose VALUE is
// "Clear".
QStringList centredButton(const QString &type, const QString &caption)
{
    return {QStringLiteral("<HR><CENTER>"),
            QStringLiteral("<INPUT TYPE=\"") + type + QStringLiteral("\" VALUE=\"") + caption +
                QStringLiteral("\"><BR></CENTER>")};
}

}  // namespace

QStringList guestbookHeadLines()
{
    return {QStringLiteral("<HEAD>"),
            QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 3.0//EN\" \"html.dtd\">"),
            QStringLiteral("<TITLE> Put page title here </TITLE>"), QStringLiteral("</HEAD>")};
}

QStringList guestbookStartLines(const QString &email, const QString &returnPage)
{
    // The address fills both the mail link and the form's ACTION; without it returnPage is dropped
    // too.
    if (email.isEmpty())
        return {};
    return {QStringLiteral("<LINK REV=\"MADE\" HREF=\"mailto:") + email + QStringLiteral("\">"),
            QStringLiteral("<FORM METHOD=\"POST\" ACTION=\"mailto:") + email + QStringLiteral("\">"),
            QStringLiteral("<INPUT TYPE=\"hidden\" name=\"link\" VALUE=\"") + returnPage + QStringLiteral("\">"),
            QString(),
            QStringLiteral("<!-- here you can put some personal information about this page-->"),
            QStringLiteral("<BR>")};
}

QStringList guestbookRadioLines(const QString &text, const QString &inputName, const std::optional<QString> &value)
{
    // Only a missing choice is tested: a chosen but empty string still writes a line, with an
    // empty VALUE.
    if (!value)
        return {};
    return {text + QStringLiteral(" <INPUT NAME=\"") + inputName + QStringLiteral("\" TYPE=\"RADIO\" VALUE=\"") + *value +
            QStringLiteral("\"><BR>")};
}

QStringList guestbookEditboxLines(const QString &text, const QString &size, const QString &inputName)
{
    return {text + QStringLiteral(" <INPUT TYPE=\"TEXT\" INPUT SIZE=\"") + size + QStringLiteral("\" INPUT NAME=\"") +
            inputName + QStringLiteral("\"><BR>")};
}

QStringList guestbookEditScreenLines(const QString &inputName, const QString &rows, const QString &cols)
{
    // ROWS and COLS go out without quotes: "5" and "40" give ROWS=5 COLS=40.
    return {QStringLiteral("<TEXTAREA NAME=\"") + inputName + QStringLiteral("\" ROWS=") + rows +
            QStringLiteral(" COLS=") + cols + QStringLiteral("></TEXTAREA><BR>")};
}

QStringList guestbookSendLines(const QString &caption) { return centredButton(QStringLiteral("submit"), caption); }

QStringList guestbookCancelLines(const QString &caption) { return centredButton(QStringLiteral("reset"), caption); }

QStringList guestbookClosingLines() { return {QString(), QStringLiteral("<HR>"), QStringLiteral("</FORM></HTML>")}; }

}  // namespace quillst
