// The site picker reads the site list the editor's settings dialog writes: servers shown,
// user names and opened passwords in the hidden lists, damaged files handled.
#include "ftpclient/site_picker.h"
#include "platform/line_file.h"
#include "platform/secret_store.h"
#include "platform/site_list.h"
#include "tests/support/list_texts.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qvftp;

namespace {

using qs::test::items;

class SitePickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        QDir().mkpath(home.path() + QStringLiteral("/config/quillstead"));
    }
    void writeRaw(const QByteArray &bytes)
    {
        QFile f(qs::siteListFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir home;
    qs::test::ScopedHome scopedHome{home.path()};
};

TEST_F(SitePickerTest, OffersTheSitesWithOpenedPasswords)
{
    const QList<qs::SiteRecord> sites = {
        {QStringLiteral("ftp.example.org"), QStringLiteral("bob"), QStringLiteral("s3cret")},
        {QStringLiteral("<b>mirror</b>"), QStringLiteral("anonymous"), QString()},
    };
    ASSERT_EQ(qs::writeSiteList(qs::siteListFile(), sites, qs::SecretStore::forUser()), QString());
    // The passwords are not in the file as typed.
    QFile f(qs::siteListFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_FALSE(f.readAll().contains("s3cret"));

    TForm2 picker;
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Select a site"));
    EXPECT_EQ(picker.size(), QSize(202, 273));
    EXPECT_EQ(picker.readError(), QString());
    EXPECT_EQ(items(picker.ListBox1), (QStringList{QStringLiteral("ftp.example.org"), QStringLiteral("<b>mirror</b>")}));
    EXPECT_EQ(items(picker.ListBox2), (QStringList{QStringLiteral("bob"), QStringLiteral("anonymous")}));
    EXPECT_EQ(items(picker.ListBox3), (QStringList{QStringLiteral("s3cret"), QString()}));
    EXPECT_EQ(picker.ListBox1->item(0)->sizeHint().height(), 16);
    picker.show();
    EXPECT_TRUE(picker.ListBox1->isVisible());
    EXPECT_FALSE(picker.ListBox2->isVisible());
    EXPECT_FALSE(picker.ListBox3->isVisible());
    EXPECT_EQ(picker.ListBox1->currentRow(), -1);   // nothing chosen until the user does

    picker.Button1->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    picker.show();
    picker.Button2->click();
    EXPECT_EQ(picker.result(), QDialog::Rejected);
}

TEST_F(SitePickerTest, OddFiles)
{
    // Another user's sealed value does not open and reads as empty; an unsealed one is taken as
    // it stands; a record cut short gets empty fields.
    const QString foreign = qs::SecretStore(home.path() + QStringLiteral("/other.key")).protect(QStringLiteral("theirs"));
    ASSERT_FALSE(foreign.isEmpty());
    struct Case {
        QByteArray file;
        QStringList servers, users, passwords;
    } cases[] = {
        {"a.org\r\nann\r\n" + foreign.toUtf8() + "\r\nb.org\r\nbea\r\nplain-old\r\nc.org\r\n",
         {QStringLiteral("a.org"), QStringLiteral("b.org"), QStringLiteral("c.org")},
         {QStringLiteral("ann"), QStringLiteral("bea"), QString()},
         {QString(), QStringLiteral("plain-old"), QString()}},
        {"", {}, {}, {}},
        {"lf.org\nlee\npw\n", {QStringLiteral("lf.org")}, {QStringLiteral("lee")}, {QStringLiteral("pw")}},
    };
    for (const Case &c : cases) {
        writeRaw(c.file);
        TForm2 picker;
        EXPECT_EQ(picker.readError(), QString());
        EXPECT_EQ(items(picker.ListBox1), c.servers) << c.file.toStdString();
        EXPECT_EQ(items(picker.ListBox2), c.users);
        EXPECT_EQ(items(picker.ListBox3), c.passwords);
    }
}

TEST_F(SitePickerTest, MissingOrUnreadableList)
{
    {
        TForm2 picker;   // no file: an empty picker, nothing to report
        EXPECT_EQ(picker.ListBox1->count(), 0);
        EXPECT_EQ(picker.readError(), QString());
    }
    ASSERT_TRUE(QDir().mkdir(qs::siteListFile()));
    TForm2 picker;
    EXPECT_EQ(picker.ListBox1->count(), 0);
    EXPECT_TRUE(picker.readError().contains(qs::siteListFile())) << picker.readError().toStdString();
}

}  // namespace
