/*
 * Passes one document name from writer to reader through a small UTF-8 file whose place both take
 * from viewRequestPath.
 */
#include "platform/view_request.h"

#include "platform/app_paths.h"
#include "platform/atomic_file.h"

#include <QFile>

namespace qs {

QString viewRequestPath()
{
    return AppPaths::rootFile(QStringLiteral("url.tmp"));
}

QString writeViewRequest(const QString &documentName)
{
    return writeFileAtomically(viewRequestPath(), documentName.toUtf8() + "\r\n", kPrivateFileMode);
}

QString readViewRequest()
{
    QFile file(viewRequestPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray line = file.readLine();
    // Removes the line end in either form, LF or CR LF; other trailing characters belong to the
    // name.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

}  // namespace qs
