#pragma once
// TExec: starts another program and reports why a start failed; can wait for it to end.
//
// Programs start from an argument list, never through a shell. `ProgName` is the program and
// may carry arguments of its own after it ("firefox --new-window"): it is split into words at
// blanks, with double quotes grouping, and nothing else is expanded. `ProgParams`, when not
// empty, is one more argument whatever characters it holds. A bare program name is looked up
// on PATH only, never in the current directory.

#include <QObject>
#include <QString>
#include <QStringList>

namespace qs {

class TExec : public QObject {
    Q_OBJECT
public:
    enum class Tshow { Normal, Minimized, Maximized };

    explicit TExec(QObject *owner = nullptr);

    QString ProgName;
    QString ProgParams;
    Tshow Show = Tshow::Normal;
    bool Wait = false;
    quint16 Timeout = 0;  // seconds; 0 waits without limit

    int Returncode() const { return returncode_; }  // 0 started, 1 not started, 2 waiting timed out
    int Reasoncode() const { return reasoncode_; }
    qint64 Instance() const { return instance_; }   // process id of the started program
    QString Message() const { return message_; }

    void Execute();

    // The argument list Execute would start (program first); empty when ProgName has no words.
    QStringList argumentList() const;
    // The text the launcher reports for a start failure code.
    static QString messageFor(int reasoncode);
    // Whether a started program is still running (a zombie counts as ended).
    static bool isRunning(qint64 pid);

private:
    void fail(int reasoncode);
    void waitForEnd();

    int returncode_ = 0;
    int reasoncode_ = 0;
    qint64 instance_ = 0;
    QString message_;
    bool waiting_ = false;
};

// Splits a command text into words at blanks; double quotes group words and are dropped.
QStringList splitProgramWords(const QString &text);
// Resolves the program of an argument list: a name with a slash as written, a bare name on PATH.
// Empty when not found.
QString resolveProgram(const QString &name);

}  // namespace qs
