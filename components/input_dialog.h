#pragma once
// TInputDialog: the one-line input box kept as properties (caption, prompt, text), and the
// class library's input box functions the rest of the program asks its questions with.
// Tests answer the box through an injected runner.

#include "components/message_dialog.h"

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace qs {

struct InputBoxRequest {
    QWidget *parent = nullptr;
    QString caption;
    QString prompt;
    QString text;  // what the edit line holds when the box opens
};
struct InputBoxAnswer {
    bool ok = false;  // false: Cancel or the box was closed
    QString text;     // the edit line's text when OK was chosen
};
using InputBoxRunner = std::function<InputBoxAnswer(const InputBoxRequest &)>;

// Replaces the box (tests answer it); an empty runner brings back the real one. Returns the
// runner that was in place.
InputBoxRunner setInputBoxRunner(InputBoxRunner runner);

// Modal box titled `caption` with `prompt` above an edit line holding `value`. On OK `value`
// takes the typed text and the result is true; otherwise `value` is left alone.
bool InputQuery(QWidget *parent, const QString &caption, const QString &prompt, QString &value);
// The same, returning the typed text on OK and `defaultText` on Cancel.
QString InputBox(QWidget *parent, const QString &caption, const QString &prompt, const QString &defaultText);

class TInputDialog : public QObject {
    Q_OBJECT
public:
    explicit TInputDialog(QObject *owner = nullptr);

    QString Caption;
    QString Prompt;
    QString Text;
    TCursor Cursor = crDefault;

    // True when the box was closed with OK; Text then holds the entered value.
    bool Execute();
    // The same with another prompt in place of the property.
    bool Execute(const QString &prompt);
};

}  // namespace qs
