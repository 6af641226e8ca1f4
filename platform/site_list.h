#pragma once
// The FTP site list "ftp_lst.ftp": records of three lines (server, user name, password), shared by
// the editor's settings dialog, which writes it, and the FTP client, which reads it. Passwords are
// stored protected (see secret_store.h); in memory they are plain.

#include "platform/secret_store.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qs {

struct SiteRecord {
    QString server;
    QString user;
    QString password;
    bool operator==(const SiteRecord &) const = default;
};

// The one per-user site list, in the settings directory.
QString siteListFile();

// Reads the list; a missing file is an empty list. A record cut short gets empty fields. A
// protected password that does not open reads as empty; with `unopened`, that list gets, per
// site, the stored value of such a password ("" for the others), for writing it back.
QList<SiteRecord> readSiteList(const QString &path, const SecretStore &store, QStringList *unopened = nullptr);
// Replaces the file whole (mode 0600); "" on success, else an error text. Fields holding a line
// break are refused, so they can never shift the records after them. A site without a password
// whose entry in `unopened` is not empty keeps that stored value: a lost key file never erases
// a password the user has not given again.
QString writeSiteList(const QString &path, const QList<SiteRecord> &sites, const SecretStore &store,
                      const QStringList &unopened = {});

}  // namespace qs
