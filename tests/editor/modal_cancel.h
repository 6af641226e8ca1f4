#pragma once
// Closes a modal box as a user who wants nothing would: a message box by its Escape button
// (or its last button), a dialog by Cancel, any other window by closing it.

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

namespace quillst_test {

inline void cancelModal(QWidget *modal)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        QAbstractButton *button = box->escapeButton();
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().constLast();
        if (button) {
            button->click();
            return;
        }
    }
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

}  // namespace quillst_test
