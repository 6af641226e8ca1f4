#pragma once
// What the settings dialog tests share: a private home, a fake system, a clock that stands
// still at a known moment in the C locale, and the golden files beside the tests.

#include "platform/clock.h"
#include "platform/sys_info.h"
#include "tests/platform/platform_test_env.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace quillst::test {

class SettingsHome : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        QLocale::setDefault(QLocale::c());
        sys.windows = home() + "/config/quillstead";
        sys.system = sys.windows + "/system";
        qs::SysInfo::setInstance(&sys);
    }
    void TearDown() override
    {
        qs::SysInfo::setInstance(nullptr);
        TempHome::TearDown();
    }

    static QByteArray golden(const char *name)
    {
        return readAll(qEnvironmentVariable("QS_SOURCE_DIR") + "/tests/dialogs/" + QLatin1String(name));
    }
    // The file with the home directory as "<home>" and each sealed password as "<sealed>", so
    // a golden file holds neither the temporary path nor a random nonce.
    QByteArray comparable(QByteArray bytes) const
    {
        bytes.replace(home().toUtf8(), "<home>");
        static const QRegularExpression sealed(QStringLiteral("qsenc1:[A-Za-z0-9+/=]+"));
        return QString::fromUtf8(bytes).replace(sealed, QStringLiteral("<sealed>")).toUtf8();
    }

    qs::FakeSysInfo sys;
    qs::FixedClock clock{QDateTime(QDate(2026, 12, 31), QTime(9, 15, 42))};
    qs::ScopedClock scopedClock{clock};
};

}  // namespace quillst::test
