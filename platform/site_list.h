#pragma once
// The FTP site list "ftp_lst.ftp": records of three lines (server, user name, password), shared by
// the editor's settings dialog, which writes it, and the FTP client, which reads it. Passwords are
// stored protected (see secret_store.h); in memory they are plain.

#include "platform/secret_store.h"

#include <QList>
#include <QString>

namespace qs {

struct SiteRecord {
    QString server;
    QString user;
    QString password;
    bool operator==(const SiteRecord &) const = default;
};

// The one per-user site list, in the settings directory.
QString siteListFile();

// Reads the list; a missing file is an empty list. A record cut short gets empty fields.
QList<SiteRecord> readSiteList(const QString &path, const SecretStore &store);
// Replaces the file whole (mode 0600); "" on success, else an error text. Fields holding a line
// break are refused, so they can never shift the records after them.
QString writeSiteList(const QString &path, const QList<SiteRecord> &sites, const SecretStore &store);

}  // namespace qs
