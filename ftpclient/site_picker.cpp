#include "ftpclient/site_picker.h"

#include "platform/secret_store.h"
#include "platform/site_list.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

namespace qvftp {

namespace {

void addItem(QListWidget *list, const QString &text)
{
    auto *item = new QListWidgetItem(text, list);
    item->setSizeHint(QSize(0, 16));
}

}  // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    build();
    readSites(qs::siteListFile(), qs::SecretStore::forUser());
}

TForm2::TForm2(QWidget *parent, const QString &path, const qs::SecretStore &store) : QDialog(parent)
{
    build();
    readSites(path, store);
}

void TForm2::build()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Select a site"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(202, 273);
    QFont font = this->font();
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 8, 185, 217);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget { background: #C0C0C0; }"));
    ListBox1->setUniformItemSizes(true);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->hide();
    ListBox3 = new QListWidget(this);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    ListBox3->hide();

    Button1 = new QPushButton(QStringLiteral("&Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 236, 89, 29);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(104, 236, 89, 29);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm2::readSites(const QString &path, const qs::SecretStore &store)
{
    // readSiteList treats a missing file as an empty list, and so does the picker; a file that
    // is there but cannot be read is reported.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
        QFile probe(path);
        if (QFileInfo(path).isDir() || !probe.open(QIODevice::ReadOnly)) {
            readError_ = QStringLiteral("Cannot read the site list %1").arg(path);
            return;
        }
    }
    for (const qs::SiteRecord &site : qs::readSiteList(path, store)) {
        addItem(ListBox1, site.server);
        addItem(ListBox2, site.user);
        addItem(ListBox3, site.password);
    }
}

}  // namespace qvftp
