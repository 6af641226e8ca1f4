/*
 * Shows the stored URL list in two parallel list boxes, adds records to it and hands a chosen one
 * over as an anchor. The same row in ListBox1 and ListBox2 forms one UrlRecord, so both must be
 * filled and cleared in step. Each activation reloads them through readList(), and adding a record
 * writes the whole list back before reloading it.
 */
#include "dialogs/url_list_dialog.h"

#include "components/message_dialog.h"
#include "dialogs/handoff_clipboard.h"
#include "dialogs/tag_dialog_parts.h"
#include "platform/activation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

TForm42 *Form42 = nullptr;

namespace {

QGroupBox *groupOf(const QString &title, QWidget *content, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    (new QVBoxLayout(box))->addWidget(content);
    return box;
}

}  // namespace

TForm42::TForm42(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form42", QStringLiteral("Url master"));

    ListBox1 = named(new QListWidget(this), "ListBox1");
    ListBox2 = named(new QListWidget(this), "ListBox2");
    // A click in either list selects the same position in the other.
    connect(ListBox1, &QListWidget::currentRowChanged, ListBox2, [this](int row) { ListBox2->setCurrentRow(row); });
    connect(ListBox2, &QListWidget::currentRowChanged, ListBox1, [this](int row) { ListBox1->setCurrentRow(row); });

    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    // Needs Edit1 to exist already, as its pointer is passed in.
    ComboBox1 = makeResourceTypeBox("ComboBox1", Edit1, this);
    setHint(ComboBox1, QStringLiteral("Select a resource type"));
    Button1 = formButton(this, "Button1", QStringLiteral("Add new url to list"), &TForm42::Button1Click);
    BitBtn2 =
        formButton(this, "BitBtn2", QStringLiteral("&Move selected url to active document"), &TForm42::BitBtn2Click);
    BitBtn2->setDefault(true);
    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("Cancel"), &TForm42::BitBtn1Click);

    auto *lists = new QHBoxLayout;
    lists->addWidget(groupOf(QStringLiteral("Url"), ListBox1, this));
    lists->addWidget(groupOf(QStringLiteral("Description"), ListBox2, this));
    auto *add = new QGroupBox(QStringLiteral("Add url to list"), this);
    auto *addLayout = new QGridLayout(add);
    addLayout->addWidget(ComboBox1, 0, 0, 1, 2);
    addLayout->addWidget(new QLabel(QStringLiteral("Url"), add), 1, 0);
    addLayout->addWidget(Edit1, 1, 1);
    addLayout->addWidget(new QLabel(QStringLiteral("Description"), add), 2, 0);
    addLayout->addWidget(Edit2, 2, 1);
    addLayout->addWidget(Button1, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    auto *top = new QVBoxLayout(this);
    top->addLayout(lists);
    top->addWidget(add);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    qs::FormActivation::watch(this, [this] { FormActivate(); });
}

void TForm42::readList()
{
    ListBox1->clear();
    ListBox2->clear();
    QString error;
    const QString path = urlListPath(&error);
    bool ok = true;
    const QList<UrlRecord> records = readUrlList(path, &ok);
    // An error from finding the path takes precedence over one from reading, so at most one
    // message is shown.
    if (error.isEmpty() && !ok)
        error = unreadableUrlListText(path);
    for (const UrlRecord &r : records) {
        ListBox1->addItem(r.url);
        ListBox2->addItem(r.description);
    }
    // Shown last, when the lists already hold whatever records were read.
    if (!error.isEmpty())
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
}

void TForm42::FormActivate() { readList(); }

void TForm42::Button1Click()
{
    // Both lists get a row even when an edit is empty, which keeps the rows paired.
    ListBox1->addItem(Edit1->text());
    ListBox2->addItem(Edit2->text());
    QList<UrlRecord> records;
    // The records are gathered from the lists, so the new one is written last. A row without a
    // partner in ListBox2 gets an empty description.
    for (int i = 0; i < ListBox1->count(); ++i)
        records.append({ListBox1->item(i)->text(), ListBox2->item(i) ? ListBox2->item(i)->text() : QString()});
    const QString error = replaceUrlList(urlListPath(), records);
    if (!error.isEmpty()) {
        // The new record stays in the lists until the next activation.
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
        return;
    }
    // Reloading makes the lists show what the file now holds, and drops the selection.
    readList();
}

void TForm42::BitBtn2Click()
{
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;  // nothing chosen: nothing handed over, the dialog stays open
    const UrlRecord chosen{ListBox1->item(row)->text(), ListBox2->item(row) ? ListBox2->item(row)->text() : QString()};
    // The CR LF ends the anchor's line, so text after the pasted anchor starts on a new one.
    handOverByClipboard(PendingUrl, buildUrlAnchor(chosen) + QStringLiteral("\r\n"));
    close();
}

// Hands nothing over; records added earlier stay in the file.
void TForm42::BitBtn1Click() { close(); }

}  // namespace quillst
