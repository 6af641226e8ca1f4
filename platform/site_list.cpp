#include "platform/site_list.h"

#include "platform/app_paths.h"
#include "platform/line_file.h"

namespace qs {

QString siteListFile()
{
    return AppPaths::windowsDir() + QStringLiteral("/ftp_lst.ftp");
}

QList<SiteRecord> readSiteList(const QString &path, const SecretStore &store)
{
    QList<SiteRecord> sites;
    for (const QStringList &r : readLineRecords(path, 3))
        sites.push_back({r.value(0), r.value(1), store.unprotect(r.value(2))});
    return sites;
}

QString writeSiteList(const QString &path, const QList<SiteRecord> &sites, const SecretStore &store)
{
    QList<QStringList> records;
    for (const SiteRecord &s : sites) {
        QString sealed;
        if (!s.password.isEmpty()) {
            sealed = store.protect(s.password);
            if (sealed.isEmpty())
                return QStringLiteral("Cannot protect the passwords of %1: no key").arg(path);
        }
        records.push_back({s.server, s.user, sealed});
    }
    return writeLineRecords(path, 3, records);
}

}  // namespace qs
