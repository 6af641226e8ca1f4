/*
 * Drives the installer window through its own widgets and callbacks, against a fake distribution
 * built in a temporary home. The fixture writes one small file per step of copySequence(), puts a
 * recorder behind the "progman" service name and replaces the question and error dialogs with
 * lambdas. A test then sets the edits, clicks Button1 and looks at the resulting directories, the
 * collected messages and the recorded commands. The copy has to finish inside click(), since the
 * checks follow it directly; the cancelling test therefore acts from a timer that fires during
 * that call.
 */
#include "components/meter.h"
#include "installer/install_plan.h"
#include "installer/install_window.h"
#include "platform/app_paths.h"
#include "platform/dde_client.h"
#include "platform/progman_service.h"
#include "platform/widgets/file_system_controls.h"
#include "platform/widgets/gauge.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/installer/recording_progman.h"
#include "tests/support/paint_counter.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"

namespace {

using qs::test::readAll;

// Members are built in declaration order, and that order matters: home must exist before
// scopedHome takes its path, and the scoped home is in place before form is constructed.
class InstallWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        dist = home.filePath("dist");
        base = home.filePath("base");
        QDir().mkpath(dist);
        QDir().mkpath(base);
        // Each file holds "shipped " and its own name, so help.htm reads "shipped help.htm" and a
        // later comparison shows both that it was copied and that it was not mixed up with
        // another.
        for (const auto &step : qsinstall::copySequence())
            ASSERT_NO_FATAL_FAILURE(qs::test::writeFile(dist + "/" + step.file, "shipped " + step.file.toUtf8()));
        QFile::setPermissions(dist + "/quillst", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        progman = std::make_shared<RecordingProgman>();
        qs::DdeRegistry::instance().registerService("progman", progman);

        form.SourceDir = dist;
        form.DriveComboBox1->setLocations({base});
        // A drive prefix without a separator: after the click the edit must read "Quill" and the
        // target must be Quill beneath base.
        form.Edit2->setText("C:Quill");
        // Answers No to each overwrite question and keeps its text, so a test can check both the
        // wording and how often it was asked.
        form.AskYesNo = [this](const QString &q) {
            questions << q;
            return false;
        };
        form.ShowError = [this](const QString &m) { errors << m; };
    }
    void TearDown() override
    {
        // The registry is a singleton that outlives the fixture, so the ordinary service goes back
        // in; otherwise later tests would talk to this recorder.
        qs::DdeRegistry::instance().registerService("progman", std::make_shared<qs::ProgmanService>());
    }

    QTemporaryDir home;
    qs::test::ScopedHome scopedHome{home.path()};
    QString dist, base;
    std::shared_ptr<RecordingProgman> progman;
    qsinstall::TForm1 form;
    QStringList questions, errors;
};

TEST_F(InstallWindowTest, WholeInstallCopiesEveryFileAndCreatesTheGroup)
{
    // One file of the user's is already in the target, so exactly one question is expected, and
    // the No from the fixture must leave its contents alone.
    const QString target = base + "/Quill";
    QDir().mkpath(target);
    QFile mine(target + "/macro.dat");
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("my own macros");
    mine.close();

    form.Button1->click();

    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(form.Edit2->text(), "Quill");
    EXPECT_EQ(form.InstallDir(), target);
    EXPECT_EQ(questions, QStringList{"file called macro.dat allready exists, overwrite?"});
    EXPECT_EQ(readAll(target + "/macro.dat"), "my own macros") << "No keeps the user's file";
    for (const auto &step : qsinstall::copySequence()) {
        if (step.file == "macro.dat")
            continue;
        // Steps of kind 'w' land in the system directory, the others in the chosen one.
        const QString dir = step.kind == 'w' ? qs::AppPaths::systemDir() : target;
        EXPECT_EQ(readAll(dir + "/" + step.file), "shipped " + step.file.toUtf8()) << step.file.toStdString();
    }
    EXPECT_TRUE(QFileInfo(target + "/quillst").isExecutable());
    // The declined macro.dat does not hold the meter back: it still ends full, at 100 percent.
    EXPECT_EQ(form.NeatoMeter1->Completed(), form.NeatoMeter1->Total());
    EXPECT_EQ(form.NeatoMeter1->Percent(), 100);
    EXPECT_EQ(form.NeatoMeter1->Caption(), "All files copied");
    EXPECT_FALSE(form.Button1->isEnabled());
    EXPECT_FALSE(form.Button2->isEnabled());
    EXPECT_TRUE(form.form2->isVisible());
    EXPECT_FALSE(form.form2->FailureLabel->isVisible());
    // List equality also checks order: the group is created and shown before the items are added
    // to it.
    EXPECT_EQ(progman->commands, (QStringList{
        "[CreateGroup(Quorvex products)]\r\n", "[ShowGroup(Quorvex products,3)]\r\n",
        "[AddItem(" + target + "/quillst,QUILLSTEAD)]\r\n",
        "[AddItem(" + target + "/new.htm,whats new," + target + "/html.svg)]\r\n",
        "[AddItem(" + target + "/help.htm,help on quillstead," + target + "/html.svg)]\r\n",
        "[AddItem(" + target + "/readme.htm,Information," + target + "/html.svg)]\r\n"}));
}

TEST_F(InstallWindowTest, FromAWorldWritableSourceNothingInstalledIsWritableByOthers)
{
    // A distribution unpacked from an archive or on a FAT stick: everything 0777.
    ASSERT_EQ(::chmod(QFile::encodeName(dist).constData(), 0777), 0);
    for (const auto &step : qsinstall::copySequence())
        ASSERT_EQ(::chmod(QFile::encodeName(dist + "/" + step.file).constData(), 0777), 0);
    // One document without execute bits, so that the last check can tell whether the installer
    // adds them.
    ASSERT_EQ(::chmod(QFile::encodeName(dist + "/help.htm").constData(), 0666), 0);
    // The real service replaces the recorder here because the modes of the menu files it writes
    // are under test too.
    qs::DdeRegistry::instance().registerService("progman", std::make_shared<qs::ProgmanService>());
    form.Edit2->setText("C:\\Quill\\Stead");
    // Made by the test and not by the installer, so the walk below skips it; only Stead is left
    // for the installer to create.
    QDir().mkpath(base + "/Quill");
    // The umask belongs to the whole process, so it is put back right after the click. With 022 a
    // newly created 0777 file comes out as 0755, and a write bit for others could only come from
    // carrying over the source's mode.
    const mode_t saved = ::umask(022);
    form.Button1->click();
    ::umask(saved);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(form.InstallDir(), base + "/Quill/Stead");

    QStringList checked;
    QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(dist) || path == base || path == base + "/Quill")
            continue;
        // lstat looks at the entry itself and does not follow a link to its target.
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        // 022 covers the write bits of group and others: 0755 & 022 is 0, while 0777 & 022 is 022
        // and fails.
        EXPECT_EQ(st.st_mode & 022, 0u) << path.toStdString() << " is " << std::oct << (st.st_mode & 07777);
        checked << QFileInfo(path).fileName();
    }
    // A walk that found nothing would pass the mode check, so the names collected must include
    // every shipped file, the new directories and the four menu entries.
    for (const auto &step : qsinstall::copySequence())
        EXPECT_TRUE(checked.contains(step.file)) << step.file.toStdString();
    EXPECT_TRUE(checked.contains("Stead"));
    EXPECT_TRUE(checked.contains("system"));
    EXPECT_EQ(checked.filter(".desktop").size(), 4) << checked.join(' ').toStdString();
    // Programs stay programs, documents do not become programs.
    EXPECT_EQ(QFileInfo(form.InstallDir() + "/quillst").permissions() & QFile::ExeOther, QFile::ExeOther);
    EXPECT_EQ(QFileInfo(form.InstallDir() + "/help.htm").permissions() & QFile::ExeOwner, QFile::Permissions());
}

TEST_F(InstallWindowTest, CancelOrCloseDuringTheCopyStopsAfterTheFileWithNoMenuEntries)
{
    // The first file is long enough for many blocks: the window must show them as they go.
    const QByteArray program(600 * 1024, 'p');
    struct Case { const char *how; std::function<void(qsinstall::TForm1 &)> stop; };
    const Case cases[] = {
        {"Cancel", [](qsinstall::TForm1 &f) { f.Button2->click(); }},
        {"the window's close", [](qsinstall::TForm1 &f) { f.close(); }},
    };
    // Each case gets its own window and target directory, because stopping closes the window and a
    // shared directory would already hold the first case's files.
    for (const Case &c : cases) {
        qsinstall::TForm1 window;
        window.SourceDir = dist;
        window.DriveComboBox1->setLocations({base});
        window.Edit2->setText(QStringLiteral("Cancelled ") + c.how);
        window.AskYesNo = [](const QString &) { return true; };
        window.ShowError = [this](const QString &m) { errors << m; };
        QStringList notices;
        window.ShowNotice = [&](const QString &m) { notices << m; };
        qs::test::writeFile(dist + "/quillst", program);
        window.show();
        QApplication::processEvents();
        bool rejected = false;
        QObject::connect(&window, &QDialog::rejected, [&] { rejected = true; });

        qs::test::PaintCounter gaugePaints;
        // Attached after the window has been shown and its first events handled, so that the count
        // is about repainting during the copy.
        window.Gauge1->installEventFilter(&gaugePaints);
        QList<long> seen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const long at = window.Gauge1->Progress();
            // Only changes are kept: readings of 0, 0, 8, 8, 16 give three entries, so the size
            // counts steps of the gauge and not timer ticks.
            if (seen.isEmpty() || seen.last() != at)
                seen << at;
            // Stops only part-way through a file, after more than one paint and at least three
            // different readings, which the checks at the end rely on. Nothing latches this, so
            // stop may run on several ticks, yet a single notice is expected.
            if (at > 0 && at < window.Gauge1->MaxValue() && gaugePaints.paints > 1 && seen.size() > 2)
                c.stop(window);
        });
        // A zero interval fires whenever the event loop runs, which during click() happens only if
        // the copy itself processes events.
        watch.start(0);
        window.Button1->click();
        watch.stop();

        const QString target = window.InstallDir();
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_EQ(readAll(target + "/quillst"), program) << c.how << ": the file under way is copied whole";
        EXPECT_FALSE(QFileInfo::exists(target + "/readme.htm")) << c.how << ": nothing after it";
        EXPECT_TRUE(progman->commands.isEmpty()) << c.how << ": no menu entries";
        EXPECT_FALSE(window.form2->isVisible()) << c.how;
        ASSERT_EQ(notices.size(), 1) << c.how;
        EXPECT_TRUE(notices.first().contains("no menu entries")) << notices.first().toStdString();
        EXPECT_TRUE(notices.first().contains(target + ": quillst")) << notices.first().toStdString();
        EXPECT_TRUE(rejected) << c.how << ": the installer ends";
        EXPECT_FALSE(window.isVisible()) << c.how;
        // The gauge moved through the file, and was painted as it did.
        ASSERT_GE(seen.size(), 3) << c.how;
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << c.how;
        EXPECT_GT(gaugePaints.paints, 1) << c.how;
        EXPECT_EQ(window.NeatoMeter1->Completed(), 1) << c.how << ": the overall meter is on the first file";
    }
}

TEST_F(InstallWindowTest, ADirectoryWhoseNameHoldsAPercentSignIsRefusedBeforeCopying)
{
    form.Edit2->setText("50% off");
    form.Button1->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("50% off")) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains("cannot start programs")) << errors.first().toStdString();
    // Not even the target directory may have been made, and Button1 stays enabled so that another
    // name can be tried.
    EXPECT_TRUE(QDir(base).isEmpty()) << "nothing is copied";
    EXPECT_TRUE(progman->commands.isEmpty());
    EXPECT_TRUE(form.Button1->isEnabled());
}

TEST_F(InstallWindowTest, TheOverallMeterStartsEmptyAndAGroupNeedsAName)
{
    EXPECT_EQ(form.NeatoMeter1->Completed(), 0);
    EXPECT_EQ(form.NeatoMeter1->Percent(), 0);
    EXPECT_EQ(form.NeatoMeter1->shownText(), "0%");

    // A name of blanks counts as no name. The same form is used for both passes, so a refusal must
    // leave it ready for the next click.
    for (const QString &name : {QString(), QString("   ")}) {
        errors.clear();
        form.Edit1->setText(name);
        form.Button1->click();
        EXPECT_EQ(errors, QStringList{"State a groupname for the program group to be created"});
        EXPECT_TRUE(QDir(base).isEmpty()) << "nothing is installed";
        EXPECT_TRUE(progman->commands.isEmpty());
        EXPECT_TRUE(form.Button1->isEnabled());
        EXPECT_FALSE(form.form2->isVisible());
    }
}

TEST_F(InstallWindowTest, MissingSourceStopsWithTheButtonsEnabledAndNoGroup)
{
    // help.htm is one of several steps, so the single error must name it; what was copied before
    // it is not checked.
    QFile::remove(dist + "/help.htm");
    form.Button1->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("help.htm"));
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_TRUE(form.Button2->isEnabled());
    EXPECT_TRUE(progman->commands.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(base + "/Quill/help.htm"));
    EXPECT_FALSE(form.form2->isVisible());
}

TEST_F(InstallWindowTest, EmptyDirectoryIsRefusedAndMenuFailuresAreNamed)
{
    form.Edit2->clear();
    form.Button1->click();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(QDir(base).isEmpty());

    // Emptied so that the refusal above does not count against the second half, where the copy
    // succeeds and only the menu commands fail.
    errors.clear();
    form.Edit2->setText("Q2");
    progman->accept = false;
    form.Button1->click();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(form.form2->FailureLabel->isVisible());
    const QString text = form.form2->FailureLabel->text();
    // With every command rejected, the label must name the group and all four items, not just the
    // first failure.
    for (const char *name : {"Quorvex products", "QUILLSTEAD", "whats new", "help on quillstead", "Information"})
        EXPECT_TRUE(text.contains(name)) << name;
}

}  // namespace
