#pragma once
// The bug report "QLS-BUG.RPT" apart from its form: the report's lines from the values it
// holds, what the system information gives for them, and the writing of the file.

#include <QString>
#include <QStringList>

namespace qs {
class SysInfo;
}

namespace quillst {

// A bare name: the report lies in the current directory.
inline const QString kBugReportFile = QStringLiteral("QLS-BUG.RPT");
// Where users mail their reports.
inline const QString kSupportEmail = QStringLiteral("bugs@quillstead.example");

// What the machine says about itself, as the report writes it.
struct SystemStatus {
    QString userName;
    QString company;
    QString freeGdi;  // "83 %"
    QString freeSys;
    QString freeUsr;
    long long memFree = 0;      // kilobytes
    long long memMaxBlock = 0;  // kilobytes
    QString tempFile;
    QString winPath;
    QString sysPath;
    QString winVersion;
    QString dosVersion;
};

struct BugReport {
    QString time;  // the long time text of the moment
    QString date;  // the short date text
    QString name;
    QString email;
    QStringList comments;  // the memo's lines
    SystemStatus system;
};

// The report's lines in file order.
QStringList bugReportLines(const BugReport &report);

// Everything the report asks of the system information except a temporary file name, which
// would create a file.
SystemStatus systemStatus(const qs::SysInfo &info);

// Writes the report of these fields to kBugReportFile in the current directory, whole or not
// at all, stamped with the clock's moment and filled from the system information in use.
// The temporary file that naming one creates is removed again, so nothing is left behind.
// Returns "" or the error text.
QString writeBugReport(const QString &name, const QString &email, const QString &memoText);

}  // namespace quillst
