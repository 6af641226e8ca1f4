#include "dialogs/text_import.h"

#include "components/input_dialog.h"
#include "components/message_dialog.h"
#include "components/meter.h"
#include "dialogs/handoff.h"
#include "dialogs/program_version.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/dialog_kit.h"
#include "editor/pages.h"
#include "platform/app_paths.h"
#include "platform/atomic_file.h"
#include "platform/widgets/file_system_controls.h"
#include "platform/widgets/file_system_lists.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

TForm17 *Form17 = nullptr;

namespace {

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, const QString &hint = QString())
{
    auto *box = named(new QCheckBox(caption, parent), name);
    if (!hint.isEmpty())
        setHint(box, hint);
    return box;
}

QGroupBox *groupOf(const char *name, const QString &title, std::initializer_list<QWidget *> content, QWidget *parent)
{
    auto *box = named(new QGroupBox(title, parent), name);
    auto *layout = new QVBoxLayout(box);
    for (QWidget *w : content)
        layout->addWidget(w);
    return box;
}

}  // namespace

TForm17::TForm17(QWidget *parent) : QDialog(parent), FontDialog1Font(QStringLiteral("System"))
{
    setUpDialogFrame(this, "Form17", QStringLiteral("Import textfile"));

    const FileChooser files = makeFileChooser(this, 1, QStringLiteral("*.TXT;*.DOC;*.ASC"));
    DriveComboBox1 = files.drive;
    DirectoryListBox1 = files.directories;
    FileListBox1 = files.files;

    filter_ = new QButtonGroup(this);
    RadioGroup1 = radioGroup("RadioGroup1", QStringLiteral("Filter options"),
                             {QStringLiteral("Convert to HTML"), QStringLiteral("Import as normal text.")}, filter_,
                             this);
    filter_->button(0)->setChecked(true);
    connect(filter_, &QButtonGroup::idClicked, this, &TForm17::RadioGroup1Click);

    CheckBox1 = checkBox(this, "CheckBox1", QStringLiteral("Center all lines"));
    CheckBox2 = checkBox(this, "CheckBox2", QStringLiteral("Add <BR> after each line"),
                         QStringLiteral("Insert a breakline tag after each line"));
    CheckBox3 = checkBox(this, "CheckBox3", QStringLiteral("Make inserted file indent"));
    CheckBox4 = checkBox(this, "CheckBox4", QStringLiteral("Add /append Horz.ruler"));
    CheckBox5 = checkBox(this, "CheckBox5", QStringLiteral("Place textfile in a box"),
                         QStringLiteral("Put all imported text in box"));
    CheckBox6 = checkBox(this, "CheckBox6", QStringLiteral("Make first letters big"),
                         QStringLiteral("This will make all first chars from a line big"));
    CheckBox7 = checkBox(this, "CheckBox7", QStringLiteral("Use other font"));
    CheckBox8 = checkBox(this, "CheckBox8", QStringLiteral("Use other fontcolor"));
    CheckBox9 = checkBox(this, "CheckBox9", QStringLiteral("Insert as scrolling message"));
    GroupBox1 = groupOf("GroupBox1", QStringLiteral("HTML options"),
                        {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6}, this);
    GroupBox2 = groupOf("GroupBox2", QStringLiteral("Microsoft explorer options"), {CheckBox7, CheckBox8, CheckBox9},
                        this);

    NeatoMeter1 = named(new qs::TNeatoMeter(this), "NeatoMeter1");
    NeatoMeter1->setCaption(QStringLiteral("Converting progress"));
    NeatoMeter1->setDirection(qs::TNeatoMeter::mdRightToLeft);
    NeatoMeter1->setBevelDepth(2);
    NeatoMeter1->setMinimumHeight(20);
    NeatoMeter1->setCompleted(0);  // the meter's own default is 50

    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("OK"), &TForm17::BitBtn1Click);
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm17::BitBtn2Click);

    auto *chooser = new QVBoxLayout;
    chooser->addWidget(DriveComboBox1);
    chooser->addWidget(DirectoryListBox1);
    chooser->addWidget(FileListBox1);
    auto *choices = new QVBoxLayout;
    choices->addWidget(RadioGroup1);
    choices->addWidget(GroupBox1);
    choices->addWidget(GroupBox2);
    choices->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(chooser);
    columns->addLayout(choices);
    auto *top = new QVBoxLayout(this);
    top->addLayout(columns);
    top->addWidget(NeatoMeter1);
    top->addLayout(okCancelRow(BitBtn1, BitBtn2));
    top->setSizeConstraint(QLayout::SetFixedSize);
}

TextImportOptions TForm17::options() const
{
    TextImportOptions o;
    o.center = CheckBox1->isChecked();
    o.breakAfterLine = CheckBox2->isChecked();
    o.indent = CheckBox3->isChecked();
    o.rule = CheckBox4->isChecked();
    o.box = CheckBox5->isChecked();
    o.bigFirstLetter = CheckBox6->isChecked();
    o.otherFont = CheckBox7->isChecked();
    o.otherColour = CheckBox8->isChecked();
    o.scrolling = CheckBox9->isChecked();
    o.fontName = FontDialog1Font.family();
    return o;
}

void TForm17::RadioGroup1Click() { GroupBox1->setVisible(filter_->checkedId() == 0); }

bool TForm17::readChosenFile(QStringList &lines)
{
    const QString path = qs::shownFilePath(FileListBox1->NativeFileName());
    // Opened by its bytes, so a name that is not valid UTF-8 opens the file the list shows.
    QFile file;
    QString reason;
    QByteArray bytes;
    bool ok = qs::openNativeFile(file, FileListBox1->NativeFileName(), &reason);
    if (ok) {
        bytes = file.readAll();
        ok = file.error() == QFile::NoError;
        if (!ok)
            reason = file.errorString();
    }
    if (!ok) {
        qs::MessageDlg(this, QStringLiteral("Unable to read %1: %2").arg(path, reason), qs::mtError,
                       qs::mbOK);
        return false;
    }
    // A line longer than a page takes would keep the editor busy for minutes, or overflow its
    // text widget: such a file is refused as opening it is.
    if (const QString error = pageBytesError(path, bytes); !error.isEmpty()) {
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
        return false;
    }
    lines = textFileLines(bytes);
    return true;
}

void TForm17::BitBtn1Click()
{
    if (FileListBox1->NativeFileName().isEmpty()) {
        qs::MessageDlg(this, QStringLiteral("Choose the text file to import first."), qs::mtError, qs::mbOK);
        return;
    }
    if (filter_->checkedId() == 1) {
        // Normal text: the file's lines as they are, without the comment line.
        QStringList lines;
        if (!readChosenFile(lines))
            return;
        result_ = lines;
        handOver();
        return;
    }
    TextImportOptions o = options();
    if (!o.scrolling && o.otherFont) {
        // Whichever button closes the font dialog, its font (the last choice) is written.
        CommonDialogRequest request;
        request.kind = CommonDialogRequest::Font;
        request.parent = this;
        request.initialFont = FontDialog1Font;
        if (const auto answer = runCommonDialog(request))
            FontDialog1Font = answer->font;
        o.fontName = FontDialog1Font.family();
    }
    if (!o.scrolling && o.otherColour)
        o.colour = qs::InputBox(this, QStringLiteral("state color : (ex.Aqua) "), QString(), QString());

    result_ = importOpeners(o, ProgramVersion);
    QStringList lines;
    if (!readChosenFile(lines))
        return;  // the dialog stays open with the lines built so far
    for (const QString &line : lines)
        result_ << importLine(o, line);
    result_ << importClosers(o);
    for (int step = 1; step <= 100; ++step)
        NeatoMeter1->setCompleted(step);
    handOver();
}

void TForm17::handOver()
{
    QByteArray copy;
    for (const QString &line : result_)
        copy += line.toUtf8() + "\r\n";
    const QString error = qs::writeFileAtomically(qs::AppPaths::rootFile(QStringLiteral("inserted.tmp")), copy,
                                                  qs::kPrivateFileMode);
    NeatoMeter1->setCompleted(0);
    if (!error.isEmpty()) {
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
        return;
    }
    Handoff::handOverMemoLines(PendingTextImport, result_);
    close();
}

void TForm17::BitBtn2Click() { close(); }

}  // namespace quillst
