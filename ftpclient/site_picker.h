// TForm2, "Select a site": offers the servers of the site list that the editor's settings
// dialog writes. The user names and passwords stand in hidden lists parallel to the servers.
#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

namespace qs {
class SecretStore;
}

namespace qvftp {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // Reads the user's site list.
    explicit TForm2(QWidget *parent = nullptr);
    // Reads the site list at `path`, its passwords opened with `store`.
    TForm2(QWidget *parent, const QString &path, const qs::SecretStore &store);

    QListWidget *ListBox1;   // servers
    QListWidget *ListBox2;   // user names (hidden)
    QListWidget *ListBox3;   // passwords (hidden)
    QPushButton *Button1;  // "&Ok"
    QPushButton *Button2;  // "&Cancel"

    // Why the site list could not be read, empty when it could (or does not exist).
    QString readError() const { return readError_; }

private:
    void build();
    void readSites(const QString &path, const qs::SecretStore &store);

    QString readError_;
};

}  // namespace qvftp
