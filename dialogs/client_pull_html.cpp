#include "dialogs/client_pull_html.h"

namespace quillst {

QString buildClientPullLine(int seconds, const QString &url)
{
    return QStringLiteral("<META HTTP-EQUIV=\"refresh\" CONTENT=\"") + QString::number(seconds) +
           QStringLiteral(";URL=") + url + QStringLiteral("\">");
}

}  // namespace quillst
