#include "ftpclient/ftp_main_viewer.h"

#include "components/exec.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace qvftp {

namespace {

// The Exec value split into arguments as the desktop entry rules quote them: blanks separate,
// double quotes group, and inside quotes a backslash escapes the next character.
QStringList execWords(const QString &exec)
{
    QStringList words;
    QString word;
    bool quoted = false, have = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted && c == u'\\' && i + 1 < exec.size()) {
            word += exec[++i];
        } else if (c == u'"') {
            quoted = !quoted;
            have = true;
        } else if (!quoted && (c == u' ' || c == u'\t')) {
            if (have)
                words << word;
            word.clear();
            have = false;
        } else {
            word += c;
            have = true;
        }
    }
    if (quoted)
        return {};
    if (have)
        words << word;
    return words;
}

// An argument that names files or URLs for the program to open (%f, %F, %u, %U and the
// deprecated codes) or carries such a code inside; the file is added as an argument of its own.
bool holdsFieldCode(const QString &word)
{
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        if (word[i] == u'%') {
            if (word[i + 1] == u'%')
                ++i;
            else
                return true;
        }
    }
    return false;
}

QString runXdgMime()
{
    const QString tool = qs::resolveProgram(QStringLiteral("xdg-mime"));
    if (tool.isEmpty())
        return QString();
    QProcess process;
    process.start(tool, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

}  // namespace

EditorLookup EditorLookup::system()
{
    EditorLookup lookup;
    lookup.defaultEntry = runXdgMime;
    lookup.entryFile = [](const QString &id) {
        return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    };
    // Like every program this system starts: on PATH, never in the current directory.
    lookup.findProgram = [](const QString &name) { return qs::resolveProgram(name); };
    return lookup;
}

QStringList knownTextEditors()
{
    return {QStringLiteral("gedit"), QStringLiteral("mousepad"), QStringLiteral("kate"), QStringLiteral("xed"),
            QStringLiteral("pluma")};
}

QStringList desktopEntryCommand(const QByteArray &entry)
{
    bool inGroup = false, application = false, terminal = false;
    QString exec;
    for (const QByteArray &raw : entry.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inGroup || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("Type"))
            application = value == QLatin1String("Application");
        else if (key == QLatin1String("Terminal"))
            terminal = value == QLatin1String("true");
        else if (key == QLatin1String("Exec"))
            exec = value;
    }
    if (!application || terminal)
        return {};
    QStringList words;
    for (const QString &word : execWords(exec)) {
        // The launcher splits its command text at blanks and groups by quotes: a word with a
        // quote of its own could not be passed on unchanged.
        if (word.contains(u'"'))
            return {};
        if (!holdsFieldCode(word))
            words << QString(word).replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    return words;
}

QStringList textEditorCommand(const EditorLookup &lookup)
{
    const QString id = lookup.defaultEntry ? lookup.defaultEntry() : QString();
    if (!id.isEmpty() && lookup.entryFile) {
        const QString file = lookup.entryFile(id);
        QFile entry(file);
        if (!file.isEmpty() && entry.open(QIODevice::ReadOnly)) {
            QStringList words = desktopEntryCommand(entry.read(1 << 20));
            const QString program = words.isEmpty() ? QString() : lookup.findProgram(words.first());
            if (!program.isEmpty()) {
                words.first() = program;
                return words;
            }
        }
    }
    for (const QString &name : knownTextEditors()) {
        const QString program = lookup.findProgram(name);
        if (!program.isEmpty())
            return {program};
    }
    return {};
}

}  // namespace qvftp
