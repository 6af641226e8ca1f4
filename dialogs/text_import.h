#pragma once
// TForm17, "Import textfile": converts a chosen text file into HTML lines by the chosen
// options, keeps them as its result lines (with a copy in "\inserted.tmp") and hands them to
// the editor under PendingTextImport.

#include "dialogs/text_import_html.h"

#include <QDialog>
#include <QFont>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;

namespace qs {
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TNeatoMeter;
}  // namespace qs

namespace quillst {

class TForm17 : public QDialog {
    Q_OBJECT
public:
    explicit TForm17(QWidget *parent = nullptr);

    // The check boxes as options; the font and colour are asked for by OK.
    TextImportOptions options() const;
    // The result lines of the last OK, kept until the next one.
    const QStringList &resultLines() const { return result_; }

    qs::TDriveComboBox *DriveComboBox1;  // the text file's drive
    qs::TDirectoryListBox *DirectoryListBox1;  // the text file's directory
    qs::TFileListBox *FileListBox1;  // the text files (*.TXT, *.DOC, *.ASC)
    QGroupBox *RadioGroup1;  // "Filter options"
    QGroupBox *GroupBox1;  // "HTML options"
    QGroupBox *GroupBox2;  // "Microsoft explorer options"
    QCheckBox *CheckBox1;  // "Center all lines"
    QCheckBox *CheckBox2;  // "Add <BR> after each line"
    QCheckBox *CheckBox3;  // "Make inserted file indent"
    QCheckBox *CheckBox4;  // "Add /append Horz.ruler"
    QCheckBox *CheckBox5;  // "Place textfile in a box"
    QCheckBox *CheckBox6;  // "Make first letters big"
    QCheckBox *CheckBox7;  // "Use other font"
    QCheckBox *CheckBox8;  // "Use other fontcolor"
    QCheckBox *CheckBox9;  // "Insert as scrolling message"
    QFont FontDialog1Font;  // the font dialog's font: its last choice, "System" at first
    qs::TNeatoMeter *NeatoMeter1;  // "Converting progress"
    QPushButton *BitBtn1;  // "OK"
    QPushButton *BitBtn2;  // "Cancel"

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void RadioGroup1Click();

private:
    // Reads the chosen file's lines; false (after the error box) when it cannot be read.
    bool readChosenFile(QStringList &lines);
    // Writes the copy, hands the result lines over and closes; a copy that cannot be written
    // keeps the dialog open with no flag set.
    void handOver();

    QButtonGroup *filter_;
    QStringList result_;
};

extern TForm17 *Form17;

}  // namespace quillst
