#pragma once
// Pictures for the main window's tool buttons, so that every button fits its bar's grid of
// 21-pixel cells: the desktop style's standard icons where one says what the button does,
// else a short label drawn on a small key. A button that has no picture of its own here gets
// the first letters of its hint.

#include <QIcon>
#include <QString>

namespace quillst {

QIcon toolGlyph(const QString &buttonName, const QString &hint);

// The label drawn for a button without a standard icon ("FTP", "Img", ...).
QString toolGlyphLabel(const QString &buttonName, const QString &hint);

}  // namespace quillst
