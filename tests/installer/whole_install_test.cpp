// A whole install from the build's distribution directory into a temporary one; the installed
// editor then starts, and finds its help, its data files and its imaging library.
#include "installer/install_plan.h"
#include "installer/install_window.h"
#include "platform/app_paths.h"
#include "platform/dde_client.h"
#include "platform/progman_service.h"
#include "platform/user_data_file.h"
#include "platform/widgets/file_system_controls.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"
#include "viewer/images.h"
#include "viewer/viewer_windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using qs::test::readAll;

// The Exec line of a desktop entry, split into its arguments (quotes and backslashes undone).
QStringList execArguments(const QString &entryFile)
{
    QString exec;
    for (const QByteArray &line : readAll(entryFile).split('\n'))
        if (line.startsWith("Exec="))
            exec = QString::fromUtf8(line.mid(5));
    exec.replace("\\\\", "\\");  // the string escape of the format, then the Exec quoting
    QStringList args;
    QString current;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == '\\' && quoted && i + 1 < exec.size()) {
            current += exec.at(++i);
        } else if (c == ' ' && !quoted) {
            if (any || !current.isEmpty())
                args << current;
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    if (any || !current.isEmpty())
        args << current;
    return args;
}

// Waits for `count` lines in a file that a launched program writes after the launcher returned.
QStringList linesOnceThere(const QString &file, int count)
{
    QStringList lines;
    for (int i = 0; i < 100 && lines.size() < count; ++i) {
        QThread::msleep(30);
        lines = QString::fromUtf8(readAll(file)).split('\n', Qt::SkipEmptyParts);
    }
    lines.sort();
    return lines;
}

// Every entry's program exists; the three document entries launch through the desktop's
// launcher and hand their document to the opener, here a stand-in that records what it is given.
// With `programRecord`, the editor's entry is launched too: the installed "editor" is then a
// stand-in that writes its path there.
void checkEntriesLaunch(const QString &root, const QString &installed, const QStringList &entries,
                        const QString &programRecord = QString())
{
    const QString applications = root + "/data/applications";
    QStringList documents;
    for (const QString &entry : entries) {
        const QStringList args = execArguments(applications + "/" + entry);
        ASSERT_FALSE(args.isEmpty()) << entry.toStdString();
        const QString program = QStandardPaths::findExecutable(args.first());
        EXPECT_FALSE(program.isEmpty()) << entry.toStdString() << ": no program " << args.first().toStdString();
        if (args.first() != installed + "/quillst")
            documents << entry;
    }
    ASSERT_EQ(documents.size(), 3) << documents.join(' ').toStdString();
    QStringList launched = documents;
    if (!programRecord.isEmpty())
        launched = entries;
    const QString gio = QStandardPaths::findExecutable("gio");
    ASSERT_FALSE(gio.isEmpty()) << "gio (libglib2.0-bin) is needed to launch the entries";

    const QString stubs = root + "/stubs", record = root + "/opened.txt";
    QDir().mkpath(stubs);
    qs::test::writeFile(stubs + "/xdg-open",
                        "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + QFile::encodeName(record) + "'\n");
    QFile::setPermissions(stubs + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", stubs + ":" + env.value("PATH"));
    for (const QString &entry : launched) {
        QProcess launch;
        launch.setProcessEnvironment(env);
        launch.start(gio, {"launch", applications + "/" + entry});
        ASSERT_TRUE(launch.waitForFinished(10000)) << entry.toStdString();
        EXPECT_EQ(launch.exitCode(), 0) << entry.toStdString() << ": " << launch.readAllStandardError().toStdString();
    }
    // The launcher starts the opener and returns: wait for its three lines.
    EXPECT_EQ(linesOnceThere(record, 3),
              (QStringList{installed + "/help.htm", installed + "/new.htm", installed + "/readme.htm"}));
    if (!programRecord.isEmpty()) {
        EXPECT_EQ(linesOnceThere(programRecord, 1), QStringList{installed + "/quillst"});
    }
}

TEST(WholeInstall, FromTheDistributionDirectoryTheInstalledEditorFindsItsFiles)
{
    const QString dist = qEnvironmentVariable("QS_DIST_DIR");
    ASSERT_TRUE(QFileInfo(dist).isDir()) << "QS_DIST_DIR";
    QTemporaryDir home;
    const QString root = QDir(home.path()).canonicalPath();
    qs::test::ScopedHome scopedHome(root);

    QStringList errors;
    qsinstall::TForm1 form;
    form.SourceDir = dist;
    form.DriveComboBox1->setLocations({root});
    form.Edit2->setText("Quillstead");
    form.AskYesNo = [](const QString &) { return true; };
    form.ShowError = [&](const QString &m) { errors << m; };
    form.Button1->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    const QString installed = root + "/Quillstead";
    for (const auto &step : qsinstall::copySequence()) {
        const QString dir = step.kind == 'w' ? qs::AppPaths::systemDir() : installed;
        EXPECT_EQ(readAll(dir + "/" + step.file), readAll(dist + "/" + step.file)) << step.file.toStdString();
    }
    EXPECT_TRUE(QFileInfo(installed + "/quillst").isExecutable());
    EXPECT_TRUE(QFileInfo(installed + "/qv_ftp").isExecutable());
    EXPECT_TRUE(form.form2->isVisible());
    EXPECT_FALSE(form.form2->FailureLabel->isVisible()) << form.form2->FailureLabel->text().toStdString();
    const QStringList entries = QDir(root + "/data/applications").entryList({"*.desktop"}, QDir::Files);
    EXPECT_EQ(entries.size(), 4) << entries.join(' ').toStdString();
    checkEntriesLaunch(root, installed, entries);

    // The installed editor starts and keeps running.
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    editor.setProcessEnvironment(env);
    editor.setWorkingDirectory(root);
    editor.start(installed + "/quillst", {});
    ASSERT_TRUE(editor.waitForStarted(10000));
    EXPECT_FALSE(editor.waitForFinished(2000)) << "the editor ended: " << editor.readAllStandardError().toStdString();
    editor.kill();
    editor.waitForFinished(5000);

    // What it looks up from its own directory: help, data files, the imaging library.
    qs::AppPaths::setProgramDir(installed);
    {
        quillst::TForm8 help;
        help.show();
        QApplication::setActiveWindow(&help);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(QFileInfo(help.CurrentFile).canonicalFilePath(), QFileInfo(installed + "/help.htm").canonicalFilePath());
    }
    EXPECT_EQ(readAll(qs::userDataFile("macro.dat")), readAll(installed + "/macro.dat"));
    quillst::TImagingLibrary imaging;
    ASSERT_TRUE(imaging.bind(quillst::TImagingLibrary::defaultDirectories()));
    EXPECT_TRUE(imaging.boundPath().startsWith(qs::AppPaths::systemDir())) << imaging.boundPath().toStdString();
    qs::AppPaths::setProgramDir(QString());
}

// Directory names a user may choose: every entry made for them launches through the desktop's
// launcher; a name the launchers cannot start a program from is refused before anything is copied.
TEST(WholeInstall, EveryEntryLaunchesFromAwkwardDirectoryNames)
{
    struct Case { const char *name; bool installs; };
    const Case cases[] = {
        {"Quill Stead", true},        {"it's \"quoted\"", true}, {"$HOME and $(id)", true},
        {"`id` & more; (x)", true},   {"Grüße ünd ß", true},      {"-dash", true},
        {"50% off", false},           {"%%", false},
    };
    for (const Case &c : cases) {
        QTemporaryDir home;
        const QString root = QDir(home.path()).canonicalPath();
        qs::test::ScopedHome scopedHome(root);
        qs::DdeRegistry::instance().registerService("progman", std::make_shared<qs::ProgmanService>());

        // A distribution whose editor only writes down where it was started from.
        const QString dist = root + "/dist", ran = root + "/ran.txt";
        QDir().mkpath(dist);
        for (const auto &step : qsinstall::copySequence())
            qs::test::writeFile(dist + "/" + step.file, "shipped " + step.file.toUtf8());
        qs::test::writeFile(dist + "/quillst", "#!/bin/sh\nprintf '%s\\n' \"$0\" >> '" + QFile::encodeName(ran) + "'\n");

        QStringList errors;
        qsinstall::TForm1 form;
        form.SourceDir = dist;
        form.DriveComboBox1->setLocations({root});
        form.Edit2->setText(QString::fromUtf8(c.name));
        form.AskYesNo = [](const QString &) { return true; };
        form.ShowError = [&](const QString &m) { errors << m; };
        form.Button1->click();

        const QString installed = root + "/" + QString::fromUtf8(c.name);
        const QStringList entries = QDir(root + "/data/applications").entryList({"*.desktop"}, QDir::Files);
        if (!c.installs) {
            ASSERT_EQ(errors.size(), 1) << c.name;
            EXPECT_TRUE(errors.first().contains(installed)) << errors.first().toStdString();
            EXPECT_FALSE(QFileInfo::exists(installed)) << c.name << ": nothing copied";
            EXPECT_TRUE(entries.isEmpty()) << c.name << ": no menu entries";
            continue;
        }
        ASSERT_TRUE(errors.isEmpty()) << c.name << ": " << errors.join('\n').toStdString();
        ASSERT_EQ(entries.size(), 4) << c.name << ": " << entries.join(' ').toStdString();
        SCOPED_TRACE(c.name);
        checkEntriesLaunch(root, installed, entries, ran);
    }
    qs::DdeRegistry::instance().registerService("progman", std::make_shared<qs::ProgmanService>());
}

}  // namespace
