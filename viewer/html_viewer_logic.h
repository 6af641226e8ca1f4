// The viewer control's arithmetic, apart from its widgets: names with an anchor part, the
// packed scroll position, the scrolling keys, and how the help window reads a link.
#pragma once

#include "viewer/sections.h"

#include <QString>
#include <Qt>
#include <functional>
#include <optional>

namespace quillst {

// The document is drawn on one widget, and a widget is at most 16777215 pixels tall (Qt's
// QWIDGETSIZE_MAX): only a taller layout is cut, there, with a warning.
constexpr int kMaxDocumentHeight = (1 << 24) - 1;
constexpr int kScrollIncrement = 12;

// "page.htm#Part" -> {"page.htm", "Part"}: split at the first "#", the rest is the anchor.
struct TAnchoredName {
    QString file;
    QString anchor;
};
TAnchoredName splitAtAnchor(const QString &name);

// The file and anchor a name to load stands for, where "#" may also stand in directory and
// file names: the whole name when `isFile` says it is a file, else the first split at a "#"
// whose file part is one. When none is, the file part is the missing file to report: the
// name up to the first "#" after its last "/" (the whole name when there is none).
TAnchoredName splitLoadName(const QString &name, const std::function<bool(const QString &)> &isFile);

// The directory part of a file name, separator included; empty when it has none.
QString directoryPart(const QString &fileName);

// A scroll position as one 64-bit value: the section index in the high 32 bits, the pixel
// offset into that section in the low 32 bits, so neither long documents nor tall sections
// wrap around.
qint64 packPosition(const TDocumentPosition &position);
TDocumentPosition unpackPosition(qint64 value);

// What a scrolling key does to the vertical position: `position` now, `page` the visible
// height, `maximum` the largest position. None for keys that do not scroll.
std::optional<int> scrollForKey(int key, Qt::KeyboardModifiers modifiers, int position, int page,
                                int maximum);

// What Left and Right do to the horizontal position (`maximum` its largest value); none for
// other keys.
std::optional<int> scrollAcrossForKey(int key, int position, int maximum);

// A link followed in the help window.
struct THelpLink {
    enum Kind { Ignored, Anchor, Page };
    Kind kind = Ignored;
    QString file;     // Page: the help file, a bare name taken from `programDir`
    QString anchor;   // "#name" or empty
};
// Only anchors and .htm files are followed; other files and internet addresses are not.
THelpLink classifyHelpLink(const QString &src, const QString &programDir);

} // namespace quillst
