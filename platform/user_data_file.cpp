/*
 * Resolves a data file's name to a path under the private root, seeding that copy from the
 * program's own file when there is none.
 */
#include "platform/user_data_file.h"

#include "platform/app_paths.h"
#include "platform/atomic_file.h"

#include <QFile>
#include <QFileInfo>

namespace qs {

QString userDataFile(const QString &name, QString *error)
{
    if (error)
        error->clear();
    const QString copy = AppPaths::rootFile(name);
    // Whatever already exists there wins, so the user's changes are not overwritten by the shipped
    // file.
    if (QFileInfo::exists(copy))
        return copy;
    const QString shipped = AppPaths::programFile(name);
    if (!QFileInfo(shipped).isFile())
        return copy;
    QFile source(shipped);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Unable to read %1: %2").arg(shipped, source.errorString());
        return copy;
    }
    const QString written = writeFileAtomically(copy, source.readAll());
    if (error)
        *error = written;
    return copy;
}

}  // namespace qs
