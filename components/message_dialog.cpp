/*
 * Shows modal message boxes and keeps one program-wide cursor override. A dialog object turns its
 * properties into a MessageBoxRequest, which goes either to an injected runner or to a real
 * QMessageBox, and the answer comes back as a modal result number. While the box is open the
 * dialog's own cursor number is in force. The current cursor number and the runner are globals
 * shared by all callers, and the Qt calls belong on the GUI thread.
 */
#include "components/message_dialog.h"

#include "components/message_dialog_text.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace qs {

namespace {

TCursor g_screenCursor = crDefault;
MessageBoxRunner g_messageBoxRunner;

Qt::CursorShape shapeFor(TCursor cursor)
{
    switch (cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSize: return Qt::SizeAllCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    // Takes crArrow and numbers outside the list.
    default: return Qt::ArrowCursor;
    }
}

QString captionFor(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QStringLiteral("Warning");
    case mtError: return QStringLiteral("Error");
    case mtInformation: return QStringLiteral("Information");
    case mtConfirmation: return QStringLiteral("Confirm");
    case mtCustom: break;
    }
    // Reached for mtCustom, which has no caption of its own.
    return QGuiApplication::applicationDisplayName();
}

int runRealBox(const MessageBoxRequest &request)
{
    // One table serves both directions: it picks the buttons to show and later turns the clicked
    // one into its result.
    static const struct { TMsgDlgBtn button; QMessageBox::StandardButton standard; int result; } kButtons[] = {
        {mbYes, QMessageBox::Yes, mrYes},         {mbNo, QMessageBox::No, mrNo},
        {mbOK, QMessageBox::Ok, mrOk},            {mbCancel, QMessageBox::Cancel, mrCancel},
        {mbHelp, QMessageBox::Help, mrNone},      {mbAbort, QMessageBox::Abort, mrAbort},
        {mbRetry, QMessageBox::Retry, mrRetry},   {mbIgnore, QMessageBox::Ignore, mrIgnore},
        {mbAll, QMessageBox::YesToAll, mrAll},
    };
    QMessageBox box(request.parent);
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    // Keeps markup in the text literal instead of letting Qt detect rich text.
    box.setTextFormat(Qt::PlainText);
    switch (request.type) {
    case mtWarning: box.setIcon(QMessageBox::Warning); break;
    case mtError: box.setIcon(QMessageBox::Critical); break;
    case mtInformation: box.setIcon(QMessageBox::Information); break;
    case mtConfirmation: box.setIcon(QMessageBox::Question); break;
    case mtCustom: break;
    }
    QMessageBox::StandardButtons standard;
    for (const auto &b : kButtons)
        if (request.buttons.testFlag(b.button))
            standard |= b.standard;
    // A request without buttons still gets OK, and clicking it returns mrOk because the lookup
    // below walks the whole table, not the request.
    box.setStandardButtons(standard ? standard : QMessageBox::StandardButtons(QMessageBox::Ok));
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    // button() gives null for a button that was not added; the test of clicked keeps a null from
    // matching such an entry.
    for (const auto &b : kButtons)
        if (clicked && clicked == box.button(b.standard))
            return b.result;
    return mrCancel;  // closed without a button, as the class library reports it
}

}  // namespace

TCursor ScreenCursor::get() { return g_screenCursor; }

// Qt stacks override cursors, and this keeps at most one entry of its own there: crDefault to
// crHourGlass pushes, on to crHelp replaces, back to crDefault pops. Pushing on each change would
// leave an override behind after the single pop.
void ScreenCursor::set(TCursor cursor)
{
    if (cursor == g_screenCursor)
        return;
    if (g_screenCursor == crDefault)
        QGuiApplication::setOverrideCursor(QCursor(shapeFor(cursor)));
    else if (cursor == crDefault)
        QGuiApplication::restoreOverrideCursor();
    else
        QGuiApplication::changeOverrideCursor(QCursor(shapeFor(cursor)));
    g_screenCursor = cursor;
}

MessageBoxRunner setMessageBoxRunner(MessageBoxRunner runner)
{
    MessageBoxRunner previous = std::move(g_messageBoxRunner);
    g_messageBoxRunner = std::move(runner);
    return previous;
}

int MessageDlg(QWidget *parent, const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, qint32 helpContext)
{
    const MessageBoxRequest request{parent, captionFor(type), text, type, buttons, helpContext};
    return g_messageBoxRunner ? g_messageBoxRunner(request) : runRealBox(request);
}

TMessageDialog::TMessageDialog(QObject *owner) : QObject(owner) {}

int TMessageDialog::Execute() { return Execute(Text); }

int TMessageDialog::Execute(const QString &text)
{
    // Stays in force until the box is answered, also when the runner throws. With Cursor at
    // crDefault, an hourglass set by the caller is lifted while the box is open and returns
    // afterwards.
    ScreenCursorScope cursor(Cursor);
    return MessageDlg(ownerWindow(), expandLineSeparators(text, LineSeparator), MsgType, Buttons, HelpContext);
}

QWidget *TMessageDialog::ownerWindow() const
{
    // An owner that is not a widget gives a box without a parent.
    auto *widget = qobject_cast<QWidget *>(parent());
    return widget ? widget->window() : nullptr;
}

}  // namespace qs
