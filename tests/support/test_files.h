#pragma once
// Whole-file reads and writes for test fixtures and checks.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace qs::test {

// The file's bytes, or "<missing>" when it cannot be read, so a check against the expected
// bytes fails with a message that says so.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}

}  // namespace qs::test
