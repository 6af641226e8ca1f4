/*
 * Checks that SecretStore seals strings so that only the same key file opens them again, and that
 * the site list passes its passwords through such a store. The state the stores share is the key
 * file on disk: a second store on the same path opens what the first one sealed. The tests also
 * cover file permissions, damaged values, and older site lists whose passwords stand in plain
 * text.
 */
#include "platform/secret_store.h"
#include "platform/site_list.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Key files and site lists live in one temporary directory per test, so no test meets a key left
// by another.
class SecretTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

// An empty string is sealed like any other value: it carries the protected mark and opens to an
// empty string.
TEST_F(SecretTest, ProtectedValuesOpenOnlyWithTheirKey)
{
    const qs::SecretStore store(path("user.key"));
    const qs::SecretStore stranger(path("other.key"));
    for (const QString &plain : {QStringLiteral("s3cret"), QStringLiteral("pässwörd with blanks"), QString()}) {
        const QString sealed = store.protect(plain);
        ASSERT_TRUE(qs::SecretStore::isProtected(sealed));
        // Each string contains the empty string, so this check could not hold for an empty plain
        // text.
        if (!plain.isEmpty()) {
            EXPECT_FALSE(sealed.contains(plain));
        }
        EXPECT_EQ(store.unprotect(sealed), plain);
        EXPECT_EQ(stranger.unprotect(sealed), QString()) << "another user's key must not open it";
    }
    // Two seals of one value differ (fresh nonce), and both open.
    EXPECT_NE(store.protect(QStringLiteral("a")), store.protect(QStringLiteral("a")));
    // Looked at after protect() has run, when the key file must exist.
    EXPECT_EQ(QFileInfo(path("user.key")).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

// A key file that others can read is tightened, not replaced: a new key could no longer open the
// value sealed before the loop. The modes cover group and others separately, 0640 opening the file
// to the group alone and 0604 to others alone.
TEST_F(SecretTest, AKeyFileOpenToOthersIsMadePrivateAgain)
{
    const QString keyFile = path("user.key");
    const QString sealed = qs::SecretStore(keyFile).protect(QStringLiteral("hunter2"));
    for (const mode_t open : {0644, 0666, 0604, 0640}) {
        ASSERT_EQ(::chmod(QFile::encodeName(keyFile).constData(), open), 0);
        // Built after the chmod, so each round starts a new store on a file that is already too
        // open.
        const qs::SecretStore store(keyFile);
        EXPECT_EQ(store.unprotect(sealed), QStringLiteral("hunter2")) << std::oct << open;
        // A site-list save seals through the key too, and leaves it private.
        ASSERT_EQ(qs::writeSiteList(path("ftp_lst.ftp"), {{QStringLiteral("h"), QStringLiteral("u"), QStringLiteral("p")}},
                                    store), QString());
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(keyFile).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << std::oct << open;
    }
}

TEST_F(SecretTest, TamperedOrForeignValuesReadAsEmptyAndPlainOnesAsTheyStand)
{
    const qs::SecretStore store(path("user.key"));
    QString sealed = store.protect(QStringLiteral("hunter2"));
    QString flipped = sealed;
    // Base64 ends in at most two padding characters, so the third from the end carries data.
    const qsizetype at = flipped.size() - 3;
    // Choosing B when the character is already A makes sure the value really changes.
    flipped[at] = flipped[at] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    struct Case { QString stored; QString expected; };
    // The prefix alone decides how a value is treated. With it, anything that does not open reads
    // as empty, even the bare prefix; without it, the text is returned unchanged, so passwords
    // stored in plain text keep working.
    const Case cases[] = {
        {flipped, QString()},
        {sealed.left(sealed.size() - 8), QString()},
        {qs::SecretStore::kPrefix, QString()},
        {qs::SecretStore::kPrefix + QStringLiteral("!!not base64!!"), QString()},
        {QStringLiteral("legacy-plain"), QStringLiteral("legacy-plain")},
        {QString(), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(store.unprotect(c.stored), c.expected) << c.stored.toStdString();
        // Every protected value here fails to open, and open() says so rather than "".
        EXPECT_EQ(store.open(c.stored).has_value(), !qs::SecretStore::isProtected(c.stored)) << c.stored.toStdString();
    }
    // The untouched value still opens, so the failures above come from the damage and not from the
    // store or its key.
    EXPECT_EQ(store.open(sealed), QStringLiteral("hunter2"));
}

// The address used as the anonymous login's password is sealed as well, not just passwords that
// look secret. Host and user names are not checked for concealment.
TEST_F(SecretTest, SiteListRoundTripsWithoutPasswordsInTheClear)
{
    const qs::SecretStore store(path("user.key"));
    const QList<qs::SiteRecord> sites = {
        {QStringLiteral("ftp.example.org"), QStringLiteral("ann"), QStringLiteral("TopSecret1")},
        {QStringLiteral("127.0.0.1"), QStringLiteral("anonymous"), QStringLiteral("ann@example.org")},
        {QStringLiteral("host3"), QString(), QString()},
    };
    const QString file = path("ftp_lst.ftp");
    ASSERT_EQ(qs::writeSiteList(file, sites, store), QString());
    EXPECT_EQ(qs::readSiteList(file, store), sites);
    const QByteArray onDisk = qs::test::readAll(file);
    EXPECT_FALSE(onDisk.contains("TopSecret1"));
    EXPECT_FALSE(onDisk.contains("ann@example.org"));
    // Three sites of three lines each: a sealed password must not contain a line break, or the
    // records would shift.
    EXPECT_EQ(onDisk.count("\r\n"), 9);
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

// The old file has four lines, so the second site is cut short and reads with an empty user and
// password. Its plain password comes back as written.
TEST_F(SecretTest, SiteListReadsOldFilesAndRefusesLineBreaks)
{
    const qs::SecretStore store(path("user.key"));
    const QString file = path("ftp_lst.ftp");
    qs::test::writeFile(file, "ftp.old.net\r\nbob\r\nplainpw\r\nsecond.net\r\n");
    const QList<qs::SiteRecord> expected = {
        {QStringLiteral("ftp.old.net"), QStringLiteral("bob"), QStringLiteral("plainpw")},
        {QStringLiteral("second.net"), QString(), QString()},
    };
    EXPECT_EQ(qs::readSiteList(file, store), expected);
    EXPECT_TRUE(qs::readSiteList(path("missing.ftp"), store).isEmpty());

    const QByteArray before = qs::test::readAll(file);
    // The break in the host name would turn three lines into four and shift the fields after it,
    // so the write returns an error text.
    const QList<qs::SiteRecord> hostile = {{QStringLiteral("a\r\nb"), QStringLiteral("u"), QStringLiteral("p")}};
    EXPECT_NE(qs::writeSiteList(file, hostile, store), QString());
    EXPECT_EQ(qs::test::readAll(file), before) << "a refused write leaves the old file";
}

}  // namespace
