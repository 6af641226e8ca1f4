/*
 * Does the viewer's text and number work without touching a widget: it cuts names at their anchor,
 * packs a scroll position into one integer, turns keys into new positions and sorts links. Nothing
 * is remembered between calls; results come from the arguments, plus the file test the caller
 * hands to splitLoadName. Names to load are cut with the help of that test, while links in
 * classifyHelpLink are cut at the first "#" without asking about files.
 */
#include "viewer/html_viewer_logic.h"

#include <QDir>
#include <QRegularExpression>

namespace quillst {

TAnchoredName splitAtAnchor(const QString &name)
{
    const qsizetype hash = name.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return {name, {}};
    return {name.left(hash), name.mid(hash + 1)};
}

TAnchoredName splitLoadName(const QString &name, const std::function<bool(const QString &)> &isFile)
{
    if (!name.isEmpty() && isFile(name))
        return {name, {}};
    // Cuts are tried from the left and the first existing file wins: "d#1/p.htm#top" asks for "d",
    // then for "d#1/p.htm", which leaves "top".
    for (qsizetype hash = name.indexOf(QLatin1Char('#')); hash >= 0; hash = name.indexOf(QLatin1Char('#'), hash + 1)) {
        const QString file = name.left(hash);
        if (!file.isEmpty() && isFile(file))
            return {file, name.mid(hash + 1)};
    }
    const qsizetype hash = name.indexOf(QLatin1Char('#'), name.lastIndexOf(QLatin1Char('/')) + 1);
    if (hash < 0)
        return {name, {}};
    return {name.left(hash), name.mid(hash + 1)};
}

QString directoryPart(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

qint64 packPosition(const TDocumentPosition &position)
{
    // A negative section counts as 0, and the clamped offset cannot spill into the index. Section
    // 2 with offset 5 packs to 2 * 4294967296 + 5 = 8589934597.
    const quint64 index = quint32(std::max(position.section, 0));
    const quint64 offset = quint64(std::clamp<qint64>(position.offset, 0, 0xFFFFFFFF));
    return qint64((index << 32) | offset);
}

TDocumentPosition unpackPosition(qint64 value)
{
    const quint64 v = quint64(value);
    return {int(quint32(v >> 32)), qint64(v & 0xFFFFFFFFu)};
}

std::optional<int> scrollForKey(int key, Qt::KeyboardModifiers modifiers, int position, int page,
                                int maximum)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    switch (key) {
    case Qt::Key_PageUp: return std::max(position - page, 0);
    case Qt::Key_PageDown: return std::min(position + page, maximum);
    case Qt::Key_Up: return std::max(position - kScrollIncrement, 0);
    case Qt::Key_Down: return std::min(position + kScrollIncrement, maximum);
    // Without Ctrl, Home and End give no value, the same answer as for a key that does not scroll.
    case Qt::Key_Home: return ctrl ? std::optional<int>(0) : std::nullopt;
    case Qt::Key_End: return ctrl ? std::optional<int>(maximum) : std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<int> scrollAcrossForKey(int key, int position, int maximum)
{
    switch (key) {
    case Qt::Key_Left: return std::max(position - kScrollIncrement, 0);
    case Qt::Key_Right: return std::min(position + kScrollIncrement, std::max(maximum, 0));
    default: return std::nullopt;
    }
}

THelpLink classifyHelpLink(const QString &src, const QString &programDir)
{
    if (src.startsWith(QLatin1Char('#')))
        return {THelpLink::Anchor, {}, src};
    // "http://...", "mailto:..." and the like name no help page.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // The pattern needs two characters before the colon, so "c:p.htm" is not caught here.
    if (scheme.match(src).hasMatch())
        return {};
    const TAnchoredName parts = splitAtAnchor(src);
    const QString file = parts.file;
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const bool htm = dot > file.lastIndexOf(QLatin1Char('/'))
                     && file.mid(dot).toUpper() == QLatin1String(".HTM");
    if (!htm)
        return {};
    // Comparing sizes tells "p.htm#", whose anchor becomes "#", from "p.htm", whose anchor stays
    // empty.
    const QString anchor = src.size() > file.size() ? QLatin1Char('#') + parts.anchor : QString();
    if (QDir::isAbsolutePath(file))
        return {THelpLink::Page, file, anchor};
    QString dir = programDir;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return {THelpLink::Page, dir + file, anchor};
}

} // namespace quillst
