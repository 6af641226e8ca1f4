/*
 * Gathers the user's fields, the clock's moment and the system's status into a BugReport, turns
 * that into lines and saves them. writeBugReport drives the sequence: systemStatus copies the
 * plain readings, the temporary file name is added separately, and bugReportLines only formats,
 * touching neither clock nor system. Removing the temporary file comes last, after the save.
 */
#include "dialogs/bug_report_text.h"

#include "dialogs/template_dialog_text.h"
#include "platform/clock.h"
#include "platform/sys_info.h"

#include <QFile>

namespace quillst {

QStringList bugReportLines(const BugReport &report)
{
    const SystemStatus &s = report.system;
    // The labels are padded with blanks so that the colons line up within a block.
    QStringList lines = {
        QStringLiteral("Bugreport generated at : ") + report.time + QLatin1Char('-') + report.date,
        QString(),
        QStringLiteral("Send by : ") + report.name,
        QStringLiteral("Winname : ") + s.userName,
        QStringLiteral("Company : ") + s.company,
        QStringLiteral("Email   : ") + report.email,
        QStringLiteral("comments:"),
    };
    // Each memo line becomes a report line of its own; an empty list adds none, and the blank line
    // before the status block follows directly.
    lines << report.comments;
    lines << QString() << QStringLiteral("Windows status : ")
          << QStringLiteral("GDIFR : ") + s.freeGdi
          << QStringLiteral("SYSFR : ") + s.freeSys
          << QStringLiteral("USRFR : ") + s.freeUsr
          << QStringLiteral("MEMFR : ") + QString::number(s.memFree)
          << QStringLiteral("MEMMX : ") + QString::number(s.memMaxBlock)
          << QStringLiteral("TMPFL : ") + s.tempFile
          << QStringLiteral("WNPTH : ") + s.winPath
          << QStringLiteral("WNPSYS: ") + s.sysPath
          << QStringLiteral("WINVER: ") + s.winVersion
          << QStringLiteral("DOSVER: ") + s.dosVersion;
    return lines;
}

// Leaves tempFile empty, so calling this creates no file; writeBugReport fills it in.
SystemStatus systemStatus(const qs::SysInfo &info)
{
    SystemStatus s;
    s.userName = info.userName();
    s.company = info.company();
    s.freeGdi = qs::SysInfo::percentText(info.freeGdiResources());
    s.freeSys = qs::SysInfo::percentText(info.freeSystemResources());
    s.freeUsr = qs::SysInfo::percentText(info.freeUserResources());
    s.memFree = info.freeMemory();
    s.memMaxBlock = info.largestBlock();
    s.winPath = info.windowsDir();
    s.sysPath = info.systemDir();
    s.winVersion = info.windowsVersion();
    s.dosVersion = info.dosVersion();
    return s;
}

QString writeBugReport(const QString &name, const QString &email, const QString &memoText)
{
    const qs::SysInfo &info = qs::SysInfo::instance();
    // Read once for both texts: two readings around midnight could pair the old day's time with
    // the new day's date.
    const QDateTime now = qs::Clock::instance().now();
    BugReport report;
    report.time = qs::Clock::longTimeText(now);
    report.date = qs::Clock::shortDateText(now);
    report.name = name;
    report.email = email;
    report.comments = memoLines(memoText);
    report.system = systemStatus(info);
    // Must follow the assignment above, which replaces the whole status and would wipe the name.
    report.system.tempFile = info.tempFileName(QStringLiteral("QLS"));
    const QString error = saveTextFile(kBugReportFile, bugReportLines(report));
    // The name is only reported; the empty file made to reserve it is not wanted.
    if (!report.system.tempFile.isEmpty())
        QFile::remove(report.system.tempFile);
    // Returned only after the clean-up, so the temporary file is removed when saving failed as
    // well.
    return error;
}

}  // namespace quillst
