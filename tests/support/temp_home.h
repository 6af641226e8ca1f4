#pragma once
// HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a directory of the test's own for as long
// as a ScopedHome lives, so nothing a test runs reads or writes the real home.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <array>
#include <optional>

namespace qs::test {

class ScopedHome {
public:
    // HOME is `home`; the XDG directories are its "config" and "data".
    explicit ScopedHome(const QString &home)
    {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (qEnvironmentVariableIsSet(kNames[i]))
                m_saved[i] = qgetenv(kNames[i]);
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/data")));
    }
    ~ScopedHome()
    {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (m_saved[i])
                qputenv(kNames[i], *m_saved[i]);
            else
                qunsetenv(kNames[i]);
        }
    }
    ScopedHome(const ScopedHome &) = delete;
    ScopedHome &operator=(const ScopedHome &) = delete;

private:
    static constexpr std::array<const char *, 3> kNames{"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    std::array<std::optional<QByteArray>, 3> m_saved;
};

// The process's current directory is `dir` for as long as a ScopedCurrentDir lives (file
// dialogs change it, bare names are taken from it). Made with no directory, it only puts
// back the one it found, whatever the test moved to since.
class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const QString &dir) : m_saved(QDir::currentPath()) { QDir::setCurrent(dir); }
    ScopedCurrentDir() : m_saved(QDir::currentPath()) {}
    ~ScopedCurrentDir() { QDir::setCurrent(m_saved); }
    ScopedCurrentDir(const ScopedCurrentDir &) = delete;
    ScopedCurrentDir &operator=(const ScopedCurrentDir &) = delete;

private:
    QString m_saved;
};

// A new user's home for one test: a temporary directory, named by its canonical path, that is
// HOME while this lives; the current directory found at the start is put back at the end.
class UserHome {
public:
    UserHome() : m_root(QDir(m_dir.path()).canonicalPath()), m_home(m_root) {}
    bool isValid() const { return m_dir.isValid() && !m_root.isEmpty(); }
    QString path() const { return m_root; }

private:
    QTemporaryDir m_dir;
    QString m_root;
    ScopedHome m_home;
    ScopedCurrentDir m_currentDir;
};

}  // namespace qs::test
