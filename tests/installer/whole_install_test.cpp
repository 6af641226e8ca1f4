// A whole install from the build's distribution directory into a temporary one; the installed
// editor then starts, and finds its help, its data files and its imaging library.
#include "installer/install_plan.h"
#include "installer/install_window.h"
#include "platform/app_paths.h"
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
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using qs::test::readAll;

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

}  // namespace
