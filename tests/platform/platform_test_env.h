#pragma once
// A private home for each test: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a fresh
// temporary directory, so no test ever touches the real home.

#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"
#include "tests/support/qt_print.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Readable failure messages for Qt byte strings (Qt strings: qt_print.h).
inline void PrintTo(const QByteArray &b, std::ostream *os) { *os << '"' << b.toStdString() << '"'; }

namespace qs::test {

class TempHome : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_home.emplace(home());
        QDir().mkpath(home());
    }
    void TearDown() override { m_home.reset(); }
    QString home() const { return m_dir.path() + "/home"; }
    QString dir() const { return m_dir.path(); }

    static QByteArray readAll(const QString &path) { return test::readAll(path); }
    static void writeRaw(const QString &path, const QByteArray &bytes) { writeFile(path, bytes); }

private:
    QTemporaryDir m_dir;
    std::optional<ScopedHome> m_home;
};

}  // namespace qs::test
