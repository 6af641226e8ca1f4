#pragma once
// What every dialog builds its form from: controls named as the forms name them, the dialog
// frame, rows of fields and buttons, radio groups, position bars, the class library's
// "short|long" hints, the file chooser, and the file error box.

#include "platform/widgets/file_system_controls.h"

#include <QLatin1String>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QButtonGroup;
class QDialog;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QScrollBar;
class QWidget;

namespace quillst {

// Controls carry their names as objectName, so tests and the form code find them by name.
template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Object name, caption and a dialog border without a help button.
void setUpDialog(QDialog *form, const char *name, const QString &caption);
// The same with the forms' font "System".
void setUpDialogFrame(QDialog *form, const char *name, const QString &caption);
// Labelled fields, one per row.
QFormLayout *fieldRows(std::initializer_list<std::pair<QString, QWidget *>> rows);
// Buttons side by side at the right.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons);
// A button of the form that calls `slot` when clicked.
template <typename Form>
QPushButton *formButton(Form *form, const char *name, const QString &caption, void (Form::*slot)())
{
    auto *button = named(new QPushButton(caption, form), name);
    QObject::connect(button, &QPushButton::clicked, form, slot);
    return button;
}
// The form's OK and Cancel in a row at the right; OK is the default button.
QHBoxLayout *okCancelRow(QPushButton *ok, QPushButton *cancel);

// A group box of radio buttons, one per item, numbered from 0 in `group`; none is checked.
QGroupBox *radioGroup(const char *name, const QString &title, const QStringList &items, QButtonGroup *group,
                      QWidget *parent);

// A horizontal or vertical scroll bar with the class library's default range 0 to 100, which
// Tab reaches and the keyboard moves.
QScrollBar *positionBar(QWidget *parent, const char *name, Qt::Orientation orientation = Qt::Horizontal);

// The part of a hint before its bar, the tooltip ("Select a drive |" gives "Select a drive ").
QString shortHint(const QString &hint);
// The part after the bar, or the whole hint when it has none.
QString longHint(const QString &hint);
// Sets the short part as the tooltip and the long part as the status tip.
void setHint(QWidget *control, const QString &hint);

// A drive box driving a directory list driving a file list, with an optional filter box.
struct FileChooser {
    qs::TDriveComboBox *drive = nullptr;
    qs::TDirectoryListBox *directories = nullptr;
    qs::TFileListBox *files = nullptr;
    qs::TFilterComboBox *filter = nullptr;  // null unless a filter was given
};
// Controls named DriveComboBox<n>, DirectoryListBox<n>, FileListBox<n>, FilterComboBox<n>.
FileChooser makeFileChooser(QWidget *parent, int number, const QString &mask, const QString &filter = QString());
// Hands a chooser's controls to the form's DriveComboBox1, DirectoryListBox1, FileListBox1 and,
// where the form has one, FilterComboBox1.
template <typename Form>
void takeFileChooser(Form *form, const FileChooser &chooser)
{
    form->DriveComboBox1 = chooser.drive;
    form->DirectoryListBox1 = chooser.directories;
    form->FileListBox1 = chooser.files;
    if constexpr (requires { form->FilterComboBox1; })
        form->FilterComboBox1 = chooser.filter;
}
// The selected file's name without its directory; empty when none is selected.
QString chosenFileName(const qs::TFileListBox *list);

// A file error is shown in the error box and the form stays open; without one the form closes.
void closeUnlessError(QDialog *form, const QString &error);

}  // namespace quillst
