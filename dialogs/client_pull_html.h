#pragma once
// The META refresh line the client pull dialog hands over.

#include <QString>

namespace quillst {

// Seconds as decimal text; the URL as typed, never escaped.
QString buildClientPullLine(int seconds, const QString &url);

}  // namespace quillst
