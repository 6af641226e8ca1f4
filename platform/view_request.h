#pragma once
// The view request "url.tmp" in the private directory: one line naming the document that the
// preview window shows next. The editor writes it; the preview reads it at each activation.

#include <QString>

namespace qs {

QString viewRequestPath();
// Writes the one line and its CR LF, atomically; "" or the error text.
QString writeViewRequest(const QString &documentName);
// Its first line; empty when the file is missing or holds nothing.
QString readViewRequest();

}  // namespace qs
