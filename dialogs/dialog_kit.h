#pragma once
// What the settings, stamp-file, template, user-tag and macro forms share, and the tag dialogs
// too: controls named as the forms name them, the dialog frame, rows of fields and buttons, the
// file chooser, and the file error box.

#include <QLatin1String>
#include <QString>

#include <initializer_list>
#include <utility>

class QDialog;
class QFormLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace qs {
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TFilterComboBox;
}  // namespace qs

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

// A drive box driving a directory list driving a file list, with an optional filter box.
struct FileChooser {
    qs::TDriveComboBox *drive = nullptr;
    qs::TDirectoryListBox *directories = nullptr;
    qs::TFileListBox *files = nullptr;
    qs::TFilterComboBox *filter = nullptr;  // null unless a filter was given
};
// Controls named DriveComboBox<n>, DirectoryListBox<n>, FileListBox<n>, FilterComboBox<n>.
FileChooser makeFileChooser(QWidget *parent, int number, const QString &mask, const QString &filter = QString());
// The selected file's name without its directory; empty when none is selected.
QString chosenFileName(const qs::TFileListBox *list);

// A file error is shown in the error box and the form stays open; without one the form closes.
void closeUnlessError(QDialog *form, const QString &error);

}  // namespace quillst
