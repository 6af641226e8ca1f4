#include "dialogs/settings_dialog_form.h"

#include "components/message_dialog.h"

#include <QDialog>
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

void closeUnlessError(QDialog *form, const QString &error)
{
    if (!error.isEmpty()) {
        qs::MessageDlg(form, error, qs::mtError, qs::mbOK);
        return;
    }
    form->close();
}

}  // namespace quillst
