#pragma once
// TMessageDialog: a message box kept as design-time properties (text, kind, buttons) and
// shown with one call. Also the screen cursor and the message box itself, which the input
// component shares; both boxes can be answered by a test through an injected runner.

#include <QFlags>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace qs {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn {
    mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8, mbHelp = 0x10,
    mbAbort = 0x20, mbRetry = 0x40, mbIgnore = 0x80, mbAll = 0x100,
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

// The class library's modal result numbers.
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                    mrYes = 6, mrNo = 7, mrAll = 8 };

// The class library's cursor numbers (0 is the default cursor, the others negative).
using TCursor = int;
enum : int { crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSize = -5,
             crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10,
             crHourGlass = -11, crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15,
             crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20,
             crHandPoint = -21 };

// The screen's cursor: crDefault lets each widget show its own, any other number overrides
// the cursor of the whole program until it is set back.
struct ScreenCursor {
    static TCursor get();
    static void set(TCursor cursor);
};

// Sets the screen cursor for a scope and puts the former one back however the scope is left.
class ScreenCursorScope {
public:
    explicit ScreenCursorScope(TCursor cursor) : saved_(ScreenCursor::get()) { ScreenCursor::set(cursor); }
    ~ScreenCursorScope() { ScreenCursor::set(saved_); }
    ScreenCursorScope(const ScreenCursorScope &) = delete;
    ScreenCursorScope &operator=(const ScreenCursorScope &) = delete;

private:
    TCursor saved_;
};

struct MessageBoxRequest {
    QWidget *parent = nullptr;
    QString caption;
    QString text;
    TMsgDlgType type = mtCustom;
    TMsgDlgButtons buttons = mbOK;
    qint32 helpContext = 0;
};
// Shows a box and returns the modal result of the button that closed it.
using MessageBoxRunner = std::function<int(const MessageBoxRequest &)>;

// Replaces the box that MessageDlg shows (tests answer it); an empty runner brings back the
// real one. Returns the runner that was in place.
MessageBoxRunner setMessageBoxRunner(MessageBoxRunner runner);

// The class library's modal message box: caption after the kind ("Warning", "Error", ...,
// the application's name for mtCustom), centred over the screen.
int MessageDlg(QWidget *parent, const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
               qint32 helpContext = 0);

class TMessageDialog : public QObject {
    Q_OBJECT
public:
    explicit TMessageDialog(QObject *owner = nullptr);

    QString Text;
    TMsgDlgType MsgType = mtCustom;
    TMsgDlgButtons Buttons = mbOK;
    qint32 HelpContext = 0;
    QString LineSeparator = QStringLiteral("\\n");
    TCursor Cursor = crDefault;

    // Shows Text and returns the box's modal result.
    int Execute();
    // The same with another text in place of the property.
    int Execute(const QString &text);

private:
    QWidget *ownerWindow() const;
};

}  // namespace qs
