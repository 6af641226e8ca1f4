#pragma once
// System information as the programs ask for it: Windows and system directories, the user and
// company the system belongs to, the DOS and Windows versions, free resources and memory, and
// temporary file names. On Linux the "DOS" version is the kernel's and the "Windows" version
// the Qt run-time's; the three free-resource figures are all the share of memory still
// available, since nothing here has fixed resource heaps.

#include <QString>

namespace qs {

class SysInfo {
public:
    virtual ~SysInfo() = default;

    virtual QString windowsDir() const = 0;  // without a trailing separator
    virtual QString systemDir() const = 0;
    virtual QString userName() const = 0;    // the account's full name, else its login name
    virtual QString company() const = 0;     // $ORGANIZATION, else empty
    virtual QString dosVersion() const = 0;  // major and minor joined by a point, "6.1"
    virtual QString windowsVersion() const = 0;
    virtual int freeSystemResources() const = 0;  // percent
    virtual int freeUserResources() const = 0;
    virtual int freeGdiResources() const = 0;
    virtual long long freeMemory() const = 0;     // kilobytes
    virtual long long largestBlock() const = 0;   // kilobytes
    // Creates an empty file of a fresh name in the temporary directory and returns its path
    // ("" when none can be created). Only the prefix's letters and digits are used.
    virtual QString tempFileName(const QString &prefix) const = 0;

    // The number, a blank and a percent sign: "87 %".
    static QString percentText(int percent);

    // The one in use; setInstance does not take ownership, nullptr restores the system's.
    static SysInfo &instance();
    static void setInstance(SysInfo *info);
};

// Memory figures of /proc/meminfo, in kilobytes.
struct MemInfo {
    long long total = 0;
    long long available = 0;
    long long free = 0;
};
MemInfo parseMemInfo(const QByteArray &text);
// "6.1.0-18-amd64" -> "6.1"; "" when the text starts with no number.
QString majorMinorVersion(const QString &release);

// The real machine: getpwuid, uname, /proc/meminfo and AppPaths.
class SystemSysInfo : public SysInfo {
public:
    QString windowsDir() const override;
    QString systemDir() const override;
    QString userName() const override;
    QString company() const override;
    QString dosVersion() const override;
    QString windowsVersion() const override;
    int freeSystemResources() const override;
    int freeUserResources() const override;
    int freeGdiResources() const override;
    long long freeMemory() const override;
    long long largestBlock() const override;
    QString tempFileName(const QString &prefix) const override;

private:
    int availablePercent() const;
};

// Fixed answers for tests. tempFileName creates tempDir/<prefix><n>.tmp, counting from 1.
class FakeSysInfo : public SysInfo {
public:
    QString windows = QStringLiteral("/fake/windows");
    QString system = QStringLiteral("/fake/windows/system");
    QString user = QStringLiteral("Fake User");
    QString org = QStringLiteral("Fake Company");
    QString dos = QStringLiteral("6.22");
    QString win = QStringLiteral("3.10");
    int sysRes = 81, usrRes = 82, gdiRes = 83;
    long long memFree = 16384, memMaxBlock = 8192;
    QString tempDir;  // empty: names are made but no file is created
    mutable int tempCount = 0;

    QString windowsDir() const override { return windows; }
    QString systemDir() const override { return system; }
    QString userName() const override { return user; }
    QString company() const override { return org; }
    QString dosVersion() const override { return dos; }
    QString windowsVersion() const override { return win; }
    int freeSystemResources() const override { return sysRes; }
    int freeUserResources() const override { return usrRes; }
    int freeGdiResources() const override { return gdiRes; }
    long long freeMemory() const override { return memFree; }
    long long largestBlock() const override { return memMaxBlock; }
    QString tempFileName(const QString &prefix) const override;
};

}  // namespace qs
