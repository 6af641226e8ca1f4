/*
 * Asks the user for one line of text in a modal box. InputBox and both Execute overloads go
 * through InputQuery, which calls the runner in g_inputBoxRunner or, when that is empty, the real
 * Qt dialog.
 */
#include "components/input_dialog.h"

#include <QInputDialog>
#include <QWidget>

namespace qs {

namespace {

InputBoxRunner g_inputBoxRunner;

InputBoxAnswer runRealBox(const InputBoxRequest &request)
{
    QInputDialog box(request.parent);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(request.caption);
    box.setLabelText(request.prompt);
    box.setTextValue(request.text);
    box.setOption(QInputDialog::UsePlainTextEditForTextInput, false);
    const bool ok = box.exec() == QDialog::Accepted;
    return {ok, ok ? box.textValue() : QString()};
}

}  // namespace

InputBoxRunner setInputBoxRunner(InputBoxRunner runner)
{
    InputBoxRunner previous = std::move(g_inputBoxRunner);
    g_inputBoxRunner = std::move(runner);
    return previous;
}

bool InputQuery(QWidget *parent, const QString &caption, const QString &prompt, QString &value)
{
    // The box gets the top-level window of the given widget as its parent, or none for a null
    // pointer.
    const InputBoxRequest request{parent ? parent->window() : nullptr, caption, prompt, value};
    const InputBoxAnswer answer = g_inputBoxRunner ? g_inputBoxRunner(request) : runRealBox(request);
    if (answer.ok)
        value = answer.text;
    return answer.ok;
}

QString InputBox(QWidget *parent, const QString &caption, const QString &prompt, const QString &defaultText)
{
    // InputQuery changes this copy only on OK, so Cancel returns the default.
    QString value = defaultText;
    InputQuery(parent, caption, prompt, value);
    return value;
}

TInputDialog::TInputDialog(QObject *owner) : QObject(owner) {}

bool TInputDialog::Execute() { return Execute(Prompt); }

bool TInputDialog::Execute(const QString &prompt)
{
    ScreenCursorScope cursor(Cursor);
    // Text is both the starting value and the result. An owner that is not a widget gives a null
    // parent.
    return InputQuery(qobject_cast<QWidget *>(parent()), Caption, prompt, Text);
}

}  // namespace qs
