/*
 * Answers questions about the machine from AppPaths, the password database, uname and
 * /proc/meminfo, among others. Callers go through SysInfo::instance(), which gives the object set
 * by setInstance or else one shared SystemSysInfo. The system's memory figures are read anew on
 * each call and pass through parseMemInfo, so two calls may differ.
 */
#include "platform/sys_info.h"

#include "platform/app_paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdlib>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace qs {

namespace {

SysInfo *&current() {
    static SysInfo *info = nullptr;
    return info;
}

// Drops separators and dots, so a prefix cannot lead out of the temporary directory: "a/b.1"
// becomes ab1.
QString safePrefix(const QString &prefix) {
    QString out;
    for (QChar c : prefix)
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            out += c;
    return out;
}

MemInfo readMemInfo() {
    QFile f(QStringLiteral("/proc/meminfo"));
    return f.open(QIODevice::ReadOnly) ? parseMemInfo(f.readAll()) : MemInfo{};
}

}  // namespace

QString SysInfo::percentText(int percent) { return QString::number(percent) + QStringLiteral(" %"); }

SysInfo &SysInfo::instance() {
    static SystemSysInfo system;
    return current() ? *current() : system;
}

void SysInfo::setInstance(SysInfo *info) { current() = info; }

// A line such as "MemFree: 500 kB" is cut at the colon and its blanks collapsed, so value(0) is
// 500. Lines without a colon or a number are skipped, and figures not found stay 0.
MemInfo parseMemInfo(const QByteArray &text) {
    MemInfo m;
    bool haveAvailable = false;
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QList<QByteArray> rest = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const long long value = rest.value(0).toLongLong(&ok);
        if (!ok || value < 0)
            continue;
        if (name == "MemTotal")
            m.total = value;
        else if (name == "MemFree")
            m.free = value;
        else if (name == "MemAvailable") {
            m.available = value;
            haveAvailable = true;
        }
    }
    // The flag decides here, not a test for 0, because a reported MemAvailable of 0 is a real
    // figure.
    if (!haveAvailable)  // kernels before 3.14
        m.available = m.free;
    return m;
}

QString majorMinorVersion(const QString &release) {
    static const QRegularExpression re(QStringLiteral("^(\\d+)(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = re.match(release);
    if (!m.hasMatch())
        return QString();
    return m.captured(1) + QLatin1Char('.') + (m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2));
}

QString SystemSysInfo::windowsDir() const { return AppPaths::windowsDir(); }

QString SystemSysInfo::systemDir() const { return AppPaths::systemDir(); }

QString SystemSysInfo::userName() const {
    // getpwuid returns storage that a later call may overwrite, so the fields are copied into
    // strings at once.
    const struct passwd *pw = ::getpwuid(::getuid());
    if (!pw)
        return QString();
    // The full name is the first comma-separated field of the GECOS entry.
    const QString full = QString::fromLocal8Bit(pw->pw_gecos ? pw->pw_gecos : "").section(QLatin1Char(','), 0, 0).trimmed();
    return full.isEmpty() ? QString::fromLocal8Bit(pw->pw_name) : full;
}

QString SystemSysInfo::company() const { return qEnvironmentVariable("ORGANIZATION").trimmed(); }

QString SystemSysInfo::dosVersion() const {
    struct utsname u;
    return ::uname(&u) == 0 ? majorMinorVersion(QString::fromLocal8Bit(u.release)) : QString();
}

QString SystemSysInfo::windowsVersion() const { return majorMinorVersion(QString::fromLatin1(qVersion())); }

int SystemSysInfo::availablePercent() const {
    const MemInfo m = readMemInfo();
    // Catches an unreadable /proc/meminfo, whose total is 0, before the division.
    if (m.total <= 0)
        return 0;
    // Multiplied before dividing: 3000 of 16000 gives 300000 / 16000 = 18, while dividing first
    // would give 0.
    return int(qBound(0LL, m.available * 100 / m.total, 100LL));
}

int SystemSysInfo::freeSystemResources() const { return availablePercent(); }

int SystemSysInfo::freeUserResources() const { return availablePercent(); }

int SystemSysInfo::freeGdiResources() const { return availablePercent(); }

long long SystemSysInfo::freeMemory() const { return readMemInfo().available; }

// Never more than the free memory of the same reading, as on the system it stands in for.
long long SystemSysInfo::largestBlock() const {
    const MemInfo m = readMemInfo();
    return qMin(m.free, m.available);
}

QString SystemSysInfo::tempFileName(const QString &prefix) const {
    QByteArray templ = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + safePrefix(prefix)) + "XXXXXX.tmp";
    // mkstemps fills in the six X in templ itself and creates the file in the same step, so no
    // other program can take the name in between; 4 is the length of .tmp.
    const int fd = ::mkstemps(templ.data(), 4);
    if (fd < 0)
        return QString();
    ::close(fd);
    return QFile::decodeName(templ);
}

QString FakeSysInfo::tempFileName(const QString &prefix) const {
    // The count goes up even when no file is made, so repeated calls with one prefix give
    // different names.
    const QString name = safePrefix(prefix) + QString::number(++tempCount) + QStringLiteral(".tmp");
    if (tempDir.isEmpty())
        return QStringLiteral("/fake/temp/") + name;
    const QString path = tempDir + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    return path;
}

}  // namespace qs
