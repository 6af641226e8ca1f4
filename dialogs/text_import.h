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

    qs::TDriveComboBox *DriveComboBox1;
    qs::TDirectoryListBox *DirectoryListBox1;
    qs::TFileListBox *FileListBox1;
    QGroupBox *RadioGroup1;
    QGroupBox *GroupBox1;  // "HTML options"
    QGroupBox *GroupBox2;  // "Microsoft explorer options"
    QCheckBox *CheckBox1;
    QCheckBox *CheckBox2;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox4;
    QCheckBox *CheckBox5;
    QCheckBox *CheckBox6;
    QCheckBox *CheckBox7;
    QCheckBox *CheckBox8;
    QCheckBox *CheckBox9;
    QFont FontDialog1Font;  // the font dialog's font: its last choice, "System" at first
    qs::TNeatoMeter *NeatoMeter1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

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
