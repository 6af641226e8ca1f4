// The macro list: saving a macro, reading the list, and the dialog that reloads it whenever
// it is activated.
#include "components/message_dialog.h"
#include "dialogs/macro_list_dialog.h"
#include "platform/app_paths.h"
#include "platform/line_file.h"
#include "tests/platform/platform_test_env.h"
#include "tests/support/activate.h"
#include "tests/support/list_texts.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace quillst {
namespace {

using qs::test::activate;

// Checks the macro list on three levels: withMacroSaved on records in memory, TForm32 reading and
// writing macro.dat through its widgets, and the shipped data file itself. The dialog tests share
// a temporary home in which the program directory holds the shipped list and the drive root holds
// the user's copy. Message boxes go to a runner that only collects their texts, so a test can tell
// a silent success from a reported failure.
TEST(MacroRecords, SavingAddsNewNamesAndReplacesTheRecordOfAKnownOne)
{
    using Records = QList<QStringList>;
    // before and after hold {name, number, replacement}, but saved holds only {name, replacement},
    // so the number has to come from the function: with "{A}" at 0 in the list, a new "{B}" gets
    // "1".
    struct Case { const char *name; Records before; Macro saved; Records after; };
    const Case cases[] = {
        {"first into an empty list", {}, {"{A}", "a"}, {{"{A}", "0", "a"}}},
        {"second gets 1", {{"{A}", "0", "a"}}, {"{B}", "b"}, {{"{A}", "0", "a"}, {"{B}", "1", "b"}}},
        {"known name keeps place and number", {{"{A}", "0", "a"}, {"{B}", "1", "b"}}, {"{A}", "new"},
         {{"{A}", "0", "new"}, {"{B}", "1", "b"}}},
        {"of two records of a name the first, the one that takes effect",
         {{"{A}", "0", "a"}, {"{A}", "1", "dead"}}, {"{A}", "x"}, {{"{A}", "0", "x"}, {"{A}", "1", "dead"}}},
        {"names differ by case", {{"{A}", "0", "a"}}, {"{a}", "b"}, {{"{A}", "0", "a"}, {"{a}", "1", "b"}}},
        {"empty fields", {}, {"", ""}, {{"", "0", ""}}},
        {"line breaks become blanks", {}, {"{X\r\n}", "one\ntwo"}, {{"{X }", "0", "one two"}}},
    };
    // EXPECT_EQ does not leave the loop, so one failing row does not hide those after it; the
    // streamed name tells which row it was.
    for (const Case &c : cases)
        EXPECT_EQ(withMacroSaved(c.before, c.saved), c.after) << c.name;
}

class MacroDialogTest : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        // The base comes first because the program directory is made inside the temporary home.
        TempHome::SetUp();
        program = dir() + "/program";
        QDir().mkpath(program);
        qs::AppPaths::setProgramDir(program);
        // Answering at once with OK keeps a test from waiting on a modal box. The runner is global
        // and captures this fixture, which is why TearDown has to take it out again.
        qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            messages << r.text;
            return int(qs::mrOk);
        });
    }
    void TearDown() override
    {
        // Without this a box shown by a later test would call into a fixture that is already
        // destroyed.
        qs::setMessageBoxRunner({});
        qs::AppPaths::setProgramDir(QString());
        TempHome::TearDown();
    }
    static QStringList texts(const QListWidget *list) { return qs::test::items(list); }
    QString copy() const { return qs::AppPaths::driveRoot() + "/macro.dat"; }

    QString program;
    QStringList messages;
};

TEST_F(MacroDialogTest, ActivationLoadsTheUsersCopySeededFromTheShippedList)
{
    writeRaw(program + "/macro.dat", "{A}\r\n0\r\nalpha\r\n{B}\r\n1\r\n");  // last record cut short
    // A second window is needed to take the activation away; activating a form that is already
    // active would be no change.
    QWidget other;
    other.show();
    TForm32 form;
    form.show();
    activate(&form);
    EXPECT_EQ(texts(form.ListBox1), QStringList({"{A}", "{B}"}));
    // "{B}" has no third line in the file and still gets an empty replacement. Row n of ListBox2
    // belongs to row n of ListBox1, so a skipped entry would pair later names with the wrong text.
    EXPECT_EQ(texts(form.ListBox2), QStringList({"alpha", ""}));
    EXPECT_FALSE(form.ListBox2->isVisible());
    // Nothing in this test has written the user's copy so far; the activation made it from the
    // program directory's list.
    EXPECT_TRUE(QFile::exists(copy()));

    // Back from another window: the file is read again.
    writeRaw(copy(), "{C}\r\n0\r\ngamma\r\n");
    // The order matters: the file changes first, then the form loses the activation and gets it
    // back, and only that return can bring "{C}" into the list.
    activate(&other);
    activate(&form);
    EXPECT_EQ(texts(form.ListBox1), QStringList({"{C}"}));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MacroDialogTest, ClickAddAndSave)
{
    writeRaw(copy(), "{A}\r\n0\r\nalpha\r\n");
    TForm32 form;
    // Loading directly spares this test the window and its activation.
    form.loadMacroLists();
    form.ListBox1->setCurrentRow(0);
    // setCurrentRow only moves the selection, so the click handler that fills both edits is called
    // by hand.
    form.ListBox1Click();
    EXPECT_EQ(form.Edit1->text(), QString("{A}"));
    EXPECT_EQ(form.Edit2->text(), QString("alpha"));

    form.Edit2->setText("changed");
    form.BitBtn1->click();
    // BitBtn3 puts a sample name and replacement into the fields without saving; the next BitBtn1
    // click stores them as a new record.
    form.BitBtn3->click();
    EXPECT_EQ(form.Edit1->text(), QString("{EDIT ME}"));
    EXPECT_EQ(form.Edit2->text(), QString("Edit me!"));
    form.BitBtn1->click();
    // The whole file is compared: "{A}" keeps its place and number 0 with the changed text, and
    // the sample follows as number 1.
    EXPECT_EQ(readAll(copy()), QByteArray("{A}\r\n0\r\nchanged\r\n{EDIT ME}\r\n1\r\nEdit me!\r\n"));
    EXPECT_EQ(texts(form.ListBox1), QStringList({"{A}", "{EDIT ME}"}));
    // A successful save empties both fields, unlike a failed one.
    EXPECT_EQ(form.Edit1->text(), QString());
    EXPECT_EQ(form.Edit2->text(), QString());
    EXPECT_FALSE(QFile::exists(program + "/macro.dat")) << "the shipped list is never written";
}

// Lists the dialog never wrote: it lists sound records, and "&Save" adds a new name after them
// or replaces the replacement of a known one, every other byte kept.
TEST_F(MacroDialogTest, SaveWorksOnAListOfAnyLineEndsOrBytes)
{
    // after is given as bytes since the line ends are part of the result: in a file with CR only,
    // the kept records stay CR while the three added lines end in CR LF.
    struct Case {
        const char *what;
        QByteArray before;
        QStringList names;  // listed before the save
        const char *name;   // saved with the replacement "v"
        QByteArray after;
    };
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end. Split at its line ends it makes one full record: the bytes 00 FF, then 89 "PNG",
    // then 1A. That is why the name saved after it gets number 1.
    const QByteArray binary("\x00\xff\r\x89PNG\r\n\x1a\n", 11);
    const Case cases[] = {
        {"CR only, a new name", "{A}\r0\ralpha\r", {"{A}"}, "{B}", "{A}\r0\ralpha\r{B}\r\n1\r\nv\r\n"},
        {"CR only, a known name", "{A}\r0\ralpha\r{B}\r1\rbeta\r", {"{A}", "{B}"}, "{A}",
         "{A}\r0\rv\r{B}\r1\rbeta\r"},
        {"mixed line ends", "{A}\r\n0\nalpha\r{B}\n1\r\nbeta\n", {"{A}", "{B}"}, "{C}",
         "{A}\r\n0\nalpha\r{B}\n1\r\nbeta\n{C}\r\n2\r\nv\r\n"},
        {"last record cut short, its name saved", "{A}\r\n0\r\nalpha\r\n{B}\r\n1", {"{A}", "{B}"}, "{B}",
         "{A}\r\n0\r\nalpha\r\n{B}\r\n1\r\nv\r\n"},
        {"binary", binary, {QString(QChar(0)) + QChar(0xFF)}, "{A}", binary + "{A}\r\n1\r\nv\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeRaw(copy(), c.before);
        // A new form for each row, so no list or field carries over from the row before.
        TForm32 form;
        form.loadMacroLists();
        EXPECT_EQ(texts(form.ListBox1), c.names);
        form.Edit1->setText(c.name);
        form.Edit2->setText("v");
        form.BitBtn1->click();
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(readAll(copy()), c.after);
        EXPECT_TRUE(texts(form.ListBox1).contains(c.name));
        // The row found in the name list is used in the replacement list, which checks that both
        // are still in step after the save.
        EXPECT_EQ(form.ListBox2->item(int(texts(form.ListBox1).indexOf(c.name)))->text(), "v");
    }
}

TEST_F(MacroDialogTest, MissingListIsReportedAndTheListsKeepWhatTheyHeld)
{
    writeRaw(copy(), "{A}\r\n0\r\nalpha\r\n");
    TForm32 form;
    form.loadMacroLists();
    // The second load finds no file, while the lists still hold "{A}" from the first.
    QFile::remove(copy());
    form.loadMacroLists();
    // ASSERT, because messages[0] is read next.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("File not found"));
    EXPECT_EQ(texts(form.ListBox1), QStringList({"{A}"}));

    // The first save creates the list.
    form.Edit1->setText("{NEW}");
    form.BitBtn1->click();
    // Number 0, although "{A}" is still shown in the list box: the numbering follows the file,
    // which is gone. Edit2 was never filled, so the third line is empty.
    EXPECT_EQ(readAll(copy()), QByteArray("{NEW}\r\n0\r\n\r\n"));
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(MacroDialogTest, SaveThatCannotBeWrittenIsReportedAndKeepsTheFields)
{
    // A directory under the file's name makes the write fail whatever the permissions are.
    QDir().mkpath(copy());
    TForm32 form;
    form.Edit1->setText("{A}");
    form.BitBtn1->click();
    ASSERT_EQ(messages.size(), 1);
    // The typed name stays, so the user can save again without retyping it.
    EXPECT_EQ(form.Edit1->text(), QString("{A}"));
}

TEST(ShippedMacroList, IsAListOfThreeLineRecordsNumberedInOrder)
{
    bool ok = false;
    // The path is built from QS_SOURCE_DIR, so that variable has to name the source tree when the
    // test runs.
    const QList<QStringList> records =
        qs::readLineRecords(qEnvironmentVariable("QS_SOURCE_DIR") + "/data/macro.dat", 3, &ok);
    // Both checks stop the test: a list that was not read, or is empty, would let the loop below
    // pass without checking a record.
    ASSERT_TRUE(ok);
    ASSERT_FALSE(records.isEmpty());
    for (int i = 0; i < records.size(); ++i) {
        EXPECT_TRUE(records[i][0].startsWith('{') && records[i][0].endsWith('}')) << i;
        // Compared as text, so the number line must be exactly "0", "1", "2" and so on, without
        // blanks or leading zeros.
        EXPECT_EQ(records[i][1], QString::number(i));
        EXPECT_FALSE(records[i][2].isEmpty()) << i;
    }
}

}  // namespace
}  // namespace quillst
