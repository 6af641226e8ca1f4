#pragma once
// What the bug report tests share: a private home, a working directory of their own (the
// report lies in the current directory), a fake machine whose temporary files go to a
// directory the test can look into, and a clock that stands still in the C locale.

#include "platform/clock.h"
#include "platform/sys_info.h"
#include "tests/platform/platform_test_env.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

namespace quillst::test {

class BugReportHome : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        QLocale::setDefault(QLocale::c());
        currentDir_.emplace();
        ASSERT_TRUE(QDir().mkpath(work()));
        ASSERT_TRUE(QDir().mkpath(temp()));
        ASSERT_TRUE(QDir::setCurrent(work()));
        sys.tempDir = temp();
        qs::SysInfo::setInstance(&sys);
    }
    void TearDown() override
    {
        qs::SysInfo::setInstance(nullptr);
        currentDir_.reset();
        QLocale::setDefault(QLocale::system());
        TempHome::TearDown();
    }

    QString work() const { return dir() + "/work"; }
    QString temp() const { return dir() + "/temp"; }
    QString report() const { return work() + "/QLS-BUG.RPT"; }
    static QStringList entries(const QString &path)
    {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QStringList reportLines() const
    {
        QString text = QString::fromUtf8(readAll(report()));
        if (text.endsWith("\r\n"))
            text.chop(2);
        return text.split("\r\n");
    }

    qs::FakeSysInfo sys;
    qs::FixedClock clock{QDateTime(QDate(2026, 12, 31), QTime(9, 15, 42))};
    qs::ScopedClock scopedClock{clock};

private:
    std::optional<qs::test::ScopedCurrentDir> currentDir_;
};

}  // namespace quillst::test
