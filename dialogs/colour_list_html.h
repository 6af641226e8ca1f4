#pragma once
// The colour list's names and the FONT line a chosen name becomes.

#include <QString>
#include <QStringList>

namespace quillst {

// The 18 colour names in the list's order.
const QStringList &colourListNames();
// `<FONT COLOR="#` + name + `"> </FONT>`: the name stands after "#" as it is.
QString colourFontLine(const QString &name);

}  // namespace quillst
