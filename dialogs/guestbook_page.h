#pragma once
// The lines each button of TGuestform appends to the guestbook page, from its fields alone.

#include <QString>
#include <QStringList>
#include <optional>

namespace quillst {

// The page text at every activation: the head block.
QStringList guestbookHeadLines();
// "OK": the mail link, the form start and the return page; nothing when the e-mail is empty.
QStringList guestbookStartLines(const QString &email, const QString &returnPage);
// "Radio": nothing while no item of the drop-down is chosen.
QStringList guestbookRadioLines(const QString &text, const QString &inputName, const std::optional<QString> &value);
// "Editbox".
QStringList guestbookEditboxLines(const QString &text, const QString &size, const QString &inputName);
// "Edit screen".
QStringList guestbookEditScreenLines(const QString &inputName, const QString &rows, const QString &cols);
// "Send button" and "Cancelbutton".
QStringList guestbookSendLines(const QString &caption);
QStringList guestbookCancelLines(const QString &caption);
// "Save form": what ends the page.
QStringList guestbookClosingLines();

}  // namespace quillst
