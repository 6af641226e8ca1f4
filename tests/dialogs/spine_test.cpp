// The info screen: its design texts and the values the editor writes into it.
#include "dialogs/info_screen.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The form is built without being shown, its labels are compared with their initial texts, and
// then the setters are called and the labels read again. Label6 takes the document's line count
// and Label8 that of the undo buffer, while Label7 must keep its initial text.
TEST(InfoScreen, ShowsItsDesignTextsAndTheValuesItIsGiven)
{
    quillst::TForm29 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Info screen"));
    EXPECT_EQ(form.size(), QSize(427, 121));
    struct Case { QLabel *label; const char *text; };
    for (const Case &c : {Case{form.Label1, "Filename"}, Case{form.Label2, "Lines in document"},
                          Case{form.Label3, "Backupfiles"}, Case{form.Label4, "Lines in undo buffer"},
                          Case{form.Label5, "None"}, Case{form.Label6, "None"}, Case{form.Label7, "Off"},
                          Case{form.Label8, "None"}})
        EXPECT_EQ(c.label->text(), QString::fromLatin1(c.text)) << c.text;

    form.setFileName(QStringLiteral("/home/ann/INDEX.HTM"));
    // The count appears as plain digits: 1234 becomes "1234", with no grouping separator.
    form.setLinesInDocument(1234);
    form.setLinesInUndoBuffer(7);
    EXPECT_EQ(form.fileName(), QStringLiteral("/home/ann/INDEX.HTM"));
    EXPECT_EQ(form.Label6->text(), QStringLiteral("1234"));
    EXPECT_EQ(form.Label8->text(), QStringLiteral("7"));
    EXPECT_EQ(form.Label7->text(), QStringLiteral("Off"));   // nothing changes the backup value
}

}  // namespace
