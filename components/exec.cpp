/*
 * Starts a program detached and records the outcome in the object's result fields. `Execute` turns
 * the configured text into an argument list, resolves its first entry to a path and starts it.
 * When `Wait` is set it then polls the process id from a nested event loop, so the caller's window
 * keeps handling events until the program ends or the time-out passes.
 */
#include "components/exec.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <cerrno>

namespace qs {

namespace {
// The launcher's failure codes, in the numbering callers have always seen.
constexpr int kFileNotFound = 2;
constexpr int kInvalidFile = 11;
constexpr int kAlreadyRunning = 16;
constexpr int kPollMs = 100;
}  // namespace

TExec::TExec(QObject *owner) : QObject(owner) {}

QStringList splitProgramWords(const QString &text)
{
    // `haveWord` is kept apart from `word` so that a pair of quotes with nothing between them
    // still yields an empty argument. Quotes may also stand inside a word: a"b c"d gives the
    // single word ab cd. A quote left open groups everything up to the end of the text.
    QStringList words;
    QString word;
    bool inQuotes = false, haveWord = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            haveWord = true;
        } else if (!inQuotes && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (haveWord)
                words << word;
            word.clear();
            haveWord = false;
        } else {
            word += c;
            haveWord = true;
        }
    }
    if (haveWord)
        words << word;
    return words;
}

QString resolveProgram(const QString &name)
{
    if (name.isEmpty())
        return {};
    // With a slash only existence is tested here, so a directory passes; `Execute` then rejects it
    // as an invalid file rather than as not found.
    if (name.contains(QLatin1Char('/')))
        return QFileInfo::exists(name) ? QFileInfo(name).absoluteFilePath() : QString();
    const QByteArray path = qgetenv("PATH");
    for (const QByteArray &dir : path.split(':')) {
        // An empty or relative PATH entry would mean the current directory: skip it.
        if (dir.isEmpty() || !dir.startsWith('/'))
            continue;
        const QString candidate = QString::fromLocal8Bit(dir) + QLatin1Char('/') + name;
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return candidate;
    }
    return {};
}

QStringList TExec::argumentList() const
{
    // A configured path that exists as written is one program, blanks and all.
    QStringList args = QFileInfo(ProgName).isFile() ? QStringList{ProgName} : splitProgramWords(ProgName);
    // Without a program the parameter is left out, as it would otherwise become the first entry
    // and be started itself.
    if (!args.isEmpty() && !ProgParams.isEmpty())
        args << ProgParams;
    return args;
}

QString TExec::messageFor(int reasoncode)
{
    // Code 2 has no case of its own and gets its text from the default, as does any code not
    // listed.
    switch (reasoncode) {
    case 0: return QStringLiteral("Out Of Memory");
    case 3: return QStringLiteral("Path Not Found");
    case 5: return QStringLiteral("Sharing Violation");
    case 6: return QStringLiteral("Library/Segment Error");
    case 8: return QStringLiteral("Out of Memory");
    case 10: case 15: return QStringLiteral("Incorrect Windows Version");
    case 11: return QStringLiteral("Invalid File");
    case 12: case 13: return QStringLiteral("Incorrect DOS Version");
    case 14: return QStringLiteral("No Association for File Type");
    case 16: return QStringLiteral("Program Already Running");
    case 19: return QStringLiteral("File is Compressed");
    case 20: return QStringLiteral("Invalid DLL");
    case 21: return QStringLiteral("Program Requires 32-bit Extensions");
    default: return QStringLiteral("File Not Found");
    }
}

bool TExec::isRunning(qint64 pid)
{
    // Signal 0 delivers nothing and only tests for the process. Any error but ESRCH, such as a
    // lack of permission, means that it exists. Ids of 0 and below are refused first because
    // kill() takes them as process groups.
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
        return false;
    // An ended program whose parent has not collected it yet still answers kill().
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The program's name stands in parentheses and may itself hold a closing one, so the last one
    // is sought. In "12 (a) b) Z 1" the state letter is two places after it.
    const qsizetype close = line.lastIndexOf(')');
    return !(close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'Z');
}

void TExec::fail(int reasoncode)
{
    returncode_ = 1;
    reasoncode_ = reasoncode;
    message_ = messageFor(reasoncode);
}

void TExec::Execute()
{
    message_.clear();
    returncode_ = reasoncode_ = 0;
    instance_ = 0;
    if (waiting_) {
        // A wait in progress lets the caller's commands run; they must not start a second one.
        fail(kAlreadyRunning);
        return;
    }

    QStringList args = argumentList();
    const QString program = args.isEmpty() ? QString() : resolveProgram(args.takeFirst());
    if (program.isEmpty()) {
        fail(kFileNotFound);
        return;
    }
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        fail(kInvalidFile);
        return;
    }
    qint64 pid = 0;
    // A detached start hands back a process id but no finished signal, which is why waiting has to
    // poll.
    if (!QProcess::startDetached(program, args, QString(), &pid)) {
        fail(kInvalidFile);
        return;
    }
    instance_ = pid;
    if (Wait)
        waitForEnd();
}

void TExec::waitForEnd()
{
    // Whole seconds elapsed must pass the time-out strictly, so the limit is Timeout + 1 seconds.
    QDeadlineTimer deadline = Timeout == 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                           : QDeadlineTimer((Timeout + 1) * 1000LL);
    waiting_ = true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kPollMs);
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!isRunning(instance_)) {
            loop.quit();
        } else if (deadline.hasExpired()) {
            // The program is not stopped: it runs on, `instance_` keeps its id and the reason code
            // stays 0.
            returncode_ = 2;
            loop.quit();
        }
    });
    poll.start();
    // A program that has already ended skips the loop and does not cost a first poll interval.
    if (isRunning(instance_))
        loop.exec();
    waiting_ = false;
}

}  // namespace qs
