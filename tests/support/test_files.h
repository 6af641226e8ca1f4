#pragma once
// Whole-file reads and writes for test fixtures and checks.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// Bytes of every value in a pattern with no short period, for transfers checked byte for byte.
inline QByteArray patternedBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

// A file named by the bytes of its path (a name that is not valid UTF-8, say), written at once
// and removed when the object goes: QTemporaryDir cannot see such a name to remove it.
class NativeFile {
public:
    NativeFile(QByteArray path, const QByteArray &bytes) : path_(std::move(path))
    {
        FILE *f = std::fopen(path_.constData(), "wb");
        ok_ = f && std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f) == size_t(bytes.size());
        if (f)
            ok_ = std::fclose(f) == 0 && ok_;
    }
    ~NativeFile() { ::unlink(path_.constData()); }
    NativeFile(const NativeFile &) = delete;
    NativeFile &operator=(const NativeFile &) = delete;

    bool ok() const { return ok_; }
    const QByteArray &path() const { return path_; }

private:
    QByteArray path_;
    bool ok_ = false;
};

// Checks that `write` treats the path it is given as one of the user's own files: a symbolic
// link is written through to its target and stays a link, and a read-only file (mode 0444,
// refused also for root) gives an error and keeps its bytes. `expected` is what write puts in.
inline void expectWrittenAsUserFile(const QString &dir, const std::function<QString(const QString &)> &write,
                                    const QByteArray &expected)
{
    const QString target = dir + QStringLiteral("/kept-elsewhere.txt");
    const QString link = dir + QStringLiteral("/link.txt");
    writeFile(target, "old");
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    EXPECT_EQ(write(link), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(target), expected);

    const QString readOnly = dir + QStringLiteral("/read-only.txt");
    writeFile(readOnly, "kept");
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    EXPECT_TRUE(write(readOnly).startsWith(QStringLiteral("Unable to write to ") + readOnly));
    EXPECT_EQ(readAll(readOnly), "kept");
    ::chmod(QFile::encodeName(readOnly).constData(), 0644);  // so the temporary directory can go
}

}  // namespace qs::test
