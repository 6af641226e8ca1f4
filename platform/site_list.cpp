/*
 * Converts between site records and three-line file records, sealing passwords on the way out and
 * opening them on the way in. The unopened list runs parallel to the sites by index, so a caller
 * that reorders or removes sites must do the same to it.
 */
#include "platform/site_list.h"

#include "platform/app_paths.h"
#include "platform/line_file.h"

namespace qs {

QString siteListFile()
{
    return AppPaths::windowsDir() + QStringLiteral("/ftp_lst.ftp");
}

QList<SiteRecord> readSiteList(const QString &path, const SecretStore &store, QStringList *unopened)
{
    QList<SiteRecord> sites;
    if (unopened)
        unopened->clear();
    for (const QStringList &r : readLineRecords(path, 3)) {
        const std::optional<QString> password = store.open(r.value(2));
        sites.push_back({r.value(0), r.value(1), password.value_or(QString())});
        if (unopened)
            unopened->push_back(password ? QString() : r.value(2));
    }
    return sites;
}

QString writeSiteList(const QString &path, const QList<SiteRecord> &sites, const SecretStore &store,
                      const QStringList &unopened)
{
    QList<QStringList> records;
    for (qsizetype i = 0; i < sites.size(); ++i) {
        const SiteRecord &s = sites[i];
        QString sealed = unopened.value(i);
        if (!s.password.isEmpty()) {
            // All passwords are sealed before the file is touched, so a missing key leaves the old
            // list in place.
            sealed = store.protect(s.password);
            if (sealed.isEmpty())
                return QStringLiteral("Cannot protect the passwords of %1: no key").arg(path);
        }
        records.push_back({s.server, s.user, sealed});
    }
    return writeLineRecords(path, 3, records);
}

}  // namespace qs
