#include "dialogs/dialog_kit.h"

#include "components/message_dialog.h"
#include "platform/widgets/file_system_controls.h"

#include <QDialog>
#include <QFileInfo>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace quillst {

void setUpDialog(QDialog *form, const char *name, const QString &caption)
{
    form->setObjectName(QLatin1String(name));
    form->setWindowTitle(caption);
    form->setWindowFlags(form->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void setUpDialogFrame(QDialog *form, const char *name, const QString &caption)
{
    setUpDialog(form, name, caption);
    form->setFont(QFont(QStringLiteral("System")));
}

QFormLayout *fieldRows(std::initializer_list<std::pair<QString, QWidget *>> rows)
{
    auto *layout = new QFormLayout;
    for (const auto &[label, field] : rows)
        layout->addRow(label, field);
    return layout;
}

QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

FileChooser makeFileChooser(QWidget *parent, int number, const QString &mask, const QString &filter)
{
    const QByteArray n = QByteArray::number(number);
    FileChooser c;
    c.drive = named(new qs::TDriveComboBox(parent), ("DriveComboBox" + n).constData());
    c.directories = named(new qs::TDirectoryListBox(parent), ("DirectoryListBox" + n).constData());
    c.files = named(new qs::TFileListBox(parent, mask), ("FileListBox" + n).constData());
    c.drive->setDirList(c.directories);
    c.directories->setFileList(c.files);
    if (!filter.isEmpty()) {
        c.filter = named(new qs::TFilterComboBox(parent), ("FilterComboBox" + n).constData());
        c.filter->setFilter(filter);
        c.filter->setFileList(c.files);
    }
    return c;
}

QString chosenFileName(const qs::TFileListBox *list)
{
    const QString chosen = list->FileName();
    return chosen.isEmpty() ? QString() : QFileInfo(chosen).fileName();
}

void closeUnlessError(QDialog *form, const QString &error)
{
    if (!error.isEmpty()) {
        qs::MessageDlg(form, error, qs::mtError, qs::mbOK);
        return;
    }
    form->close();
}

}  // namespace quillst
