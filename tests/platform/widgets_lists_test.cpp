// What the file-system list controls show: filters, masks, file lists, directory lines, drives.
#include "platform/widgets/file_system_lists.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qs;

// Tests the functions behind the file-system lists directly, without making a control. Text goes
// in as filters, masks and paths, and the entries that come back are compared with files made in
// temporary directories. The last test follows a file name as raw bytes from the listing to the
// open call, because two different names can show as the same text.
TEST(FileSystemLists, ParsesFilters)
{
    const QList<FilterEntry> entries = parseFilter("GIF files|*.GIF|JPG files|*.JPG");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].description, "GIF files");
    EXPECT_EQ(entries[0].mask, "*.GIF");
    EXPECT_EQ(entries[1].mask, "*.JPG");
    EXPECT_TRUE(parseFilter("").isEmpty());
    // Text without a bar still makes one entry, with an empty mask; only an empty filter gives no
    // entries.
    const QList<FilterEntry> odd = parseFilter("all files");
    ASSERT_EQ(odd.size(), 1);
    EXPECT_EQ(odd[0].mask, "");
}

TEST(FileSystemLists, MatchesMasksWithoutRegardToCase)
{
    struct Case { const char *name; const char *mask; bool matches; };
    // A mask has to cover the whole name, so logo.gif.bak fails *.GIF. README passes *.* although
    // it has no dot, `?` takes one character, and an empty mask matches nothing. The last row has
    // many ways to share out the letters among the stars and no c at the end, which would keep a
    // matcher that tries every split busy for very long.
    const Case cases[] = {
        {"logo.gif", "*.GIF", true},
        {"LOGO.GIF", "*.gif", true},
        {"logo.jpg", "*.GIF;*.JPG", true},
        {"logo.png", "*.GIF;*.JPG", false},
        {"logo.gif.bak", "*.GIF", false},
        {"README", "*.*", true},
        {"a.htm", "?.HTM", true},
        {"ab.htm", "?.HTM", false},
        {"page1.htm", "page*.h?m", true},
        {"x", "", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*c", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(matchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

TEST(FileSystemLists, ListsFilesAndDirectories)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QDir dir(tmp.path());
    for (const char *name : {"b.GIF", "a.gif", "c.jpg", "d.txt", ".hidden.gif"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(dir.mkdir("Sub"));
    ASSERT_TRUE(dir.mkdir("art.gif"));  // a directory is never a file entry
    // The .hidden.gif file fits the mask and is still left out, and the names come back sorted,
    // not in the order they were made.
    EXPECT_EQ(listFiles(tmp.path(), "*.GIF;*.JPG"), QStringList({"a.gif", "b.GIF", "c.jpg"}));
    EXPECT_TRUE(listFiles(dir.filePath("missing"), "*.*").isEmpty());

    // The path goes down into Sub and back up, so the lines must come from the cleaned path.
    const QList<DirectoryItem> items = directoryItems(dir.filePath("Sub/.."));
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.first().path, "/");
    EXPECT_TRUE(items.first().open);
    // The lines run from / down to the current directory, one level each, so index and level
    // agree. For /tmp/x there would be five items: / at 0, /tmp at 1, x at 2, and its two
    // subdirectories at level 3.
    const qsizetype current = items.size() - 3;  // then "art.gif" and "Sub", closed
    EXPECT_EQ(items[current].path, QDir::cleanPath(tmp.path()));
    EXPECT_EQ(items[current].level, int(current));
    EXPECT_EQ(items[current + 1].name, "art.gif");
    EXPECT_EQ(items[current + 2].name, "Sub");
    EXPECT_FALSE(items[current + 2].open);
    EXPECT_EQ(items[current + 2].level, int(current) + 1);
}

TEST(FileSystemLists, FindsTheDriveOfAPath)
{
    const QStringList bases = {"/home/ann", "/", "/media/usb"};
    EXPECT_EQ(driveOf("/home/ann/web", bases), "/home/ann");
    EXPECT_EQ(driveOf("/media/usb", bases), "/media/usb");
    // /home/annex starts with the text /home/ann but does not lie under it, so a base has to end
    // at a path separator to count.
    EXPECT_EQ(driveOf("/home/annex", bases), "/");
    // No base holds /tmp, and the answer is still a base from the list, not an empty string.
    EXPECT_EQ(driveOf("/tmp", {"/home/ann"}), "/home/ann");
}

TEST(FileSystemLists, ListsNamesThatAreNotUtf8AndOpensThemByTheirBytes)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Paths are joined as bytes because a lone 0xE9 is not valid UTF-8 and would not survive a
    // trip through QString.
    const QByteArray dir = QFile::encodeName(tmp.path()) + '/';
    // Windows-1252 "café.txt", the UTF-8 one beside it, and a plain name.
    const QByteArray latin = "caf\xE9.txt", unicode = "caf\xC3\xA9.txt", plain = "notes.txt";
    const test::NativeFile files[] = {{dir + latin, latin}, {dir + unicode, unicode}, {dir + plain, plain}};
    for (const test::NativeFile &file : files)
        ASSERT_TRUE(file.ok()) << file.path().constData();
    const QList<FileEntry> entries = listFileEntries(tmp.path(), "*.TXT");
    ASSERT_EQ(entries.size(), 3);
    const QString cafe = QString::fromUtf8("café.txt");
    EXPECT_EQ(entries[0].name, cafe);
    EXPECT_EQ(entries[1].name, cafe);
    EXPECT_EQ(entries[2].name, "notes.txt");
    // Two entries show the same name, so only nativeName tells which file each one stands for.
    EXPECT_EQ(QList<QByteArray>({entries[0].nativeName, entries[1].nativeName, entries[2].nativeName}),
              QList<QByteArray>({unicode, latin, plain}));
    EXPECT_EQ(listFiles(tmp.path(), "caf*"), QStringList({cafe, cafe}));
    // One path mixes both encodings: jürgen is UTF-8 and café is Windows-1252. A single choice for
    // the whole path would garble one of them.
    EXPECT_EQ(shownFilePath("/tmp/j\xC3\xBCrgen/caf\xE9.txt"), QString::fromUtf8("/tmp/jürgen/café.txt"));

    for (const FileEntry &entry : entries) {
        QFile file;
        ASSERT_TRUE(openNativeFile(file, nativeFilePath(tmp.path(), entry.nativeName)));
        EXPECT_EQ(file.readAll(), entry.nativeName);  // each file holds its own name
    }
    QFile missing;
    QString reason;
    EXPECT_FALSE(openNativeFile(missing, dir + "gone.txt", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(missing.isOpen());
}
