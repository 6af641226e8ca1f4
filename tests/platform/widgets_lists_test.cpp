// What the file-system list controls show: filters, masks, file lists, directory lines, drives.
#include "platform/widgets/file_system_lists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qs;

TEST(FileSystemLists, ParsesFilters)
{
    const QList<FilterEntry> entries = parseFilter("GIF files|*.GIF|JPG files|*.JPG");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].description, "GIF files");
    EXPECT_EQ(entries[0].mask, "*.GIF");
    EXPECT_EQ(entries[1].mask, "*.JPG");
    EXPECT_TRUE(parseFilter("").isEmpty());
    const QList<FilterEntry> odd = parseFilter("all files");
    ASSERT_EQ(odd.size(), 1);
    EXPECT_EQ(odd[0].mask, "");
}

TEST(FileSystemLists, MatchesMasksWithoutRegardToCase)
{
    struct Case { const char *name; const char *mask; bool matches; };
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
    EXPECT_EQ(listFiles(tmp.path(), "*.GIF;*.JPG"), QStringList({"a.gif", "b.GIF", "c.jpg"}));
    EXPECT_TRUE(listFiles(dir.filePath("missing"), "*.*").isEmpty());

    const QList<DirectoryItem> items = directoryItems(dir.filePath("Sub/.."));
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.first().path, "/");
    EXPECT_TRUE(items.first().open);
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
    EXPECT_EQ(driveOf("/home/annex", bases), "/");
    EXPECT_EQ(driveOf("/tmp", {"/home/ann"}), "/home/ann");
}
