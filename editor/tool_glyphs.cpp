/*
 * Picks a button's picture in a fixed order: a standard icon of the desktop style if the name is
 * in the first table, else a key drawn with a short label. The label comes from the second table
 * or, for a name in neither, from the first letters of the hint. Both tables are keyed by the
 * exact, case-sensitive button name, so renaming a button silently moves it to the hint letters.
 * Drawing uses QPixmap and the application's font and style, so the QApplication must exist first.
 */
#include "editor/tool_glyphs.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <map>

namespace quillst {

namespace {

// The map is built on the first call and handed out by reference. Callers compare find() from one
// call with end() from another, which is valid just because both calls give the same map.
const std::map<QString, QStyle::StandardPixmap> &standardIcons()
{
    static const std::map<QString, QStyle::StandardPixmap> icons = {
        {QStringLiteral("NewFileButton"), QStyle::SP_FileIcon},
        {QStringLiteral("SpeedButton1"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("SaveFileButton"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("SpeedButton18"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("SpeedButton29"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("SpeedButton28"), QStyle::SP_MessageBoxInformation},
    };
    return icons;
}

const std::map<QString, QString> &labels()
{
    static const std::map<QString, QString> names = {
        {QStringLiteral("SpeedButton20"), QStringLiteral("NS")},   // view via netscape
        {QStringLiteral("SpeedButton19"), QStringLiteral("Ext")},  // external viewer
        {QStringLiteral("SpeedButton22"), QStringLiteral("Ext")},
        {QStringLiteral("SpeedButton21"), QStringLiteral("FTP")},
        {QStringLiteral("SpeedButton15"), QStringLiteral("?")},    // help
        {QStringLiteral("SpeedButton5"), QStringLiteral("Img")},
        {QStringLiteral("SpeedButton27"), QStringLiteral("Txt")},
        {QStringLiteral("SpeedButton10"), QStringLiteral("Map")},
        {QStringLiteral("SpeedButton4"), QStringLiteral("GIF")},
        {QStringLiteral("SpeedButton17"), QStringLiteral("@")},
        {QStringLiteral("SpeedButton24"), QStringLiteral("Idx")},
        {QStringLiteral("SpeedButton7"), QStringLiteral("<T>")},
        {QStringLiteral("SpeedButton23"), QStringLiteral("GB")},
        {QStringLiteral("SpeedButton14"), QStringLiteral("Cfg")},
        {QStringLiteral("CompactTopButton"), QStringLiteral("><")},
        {QStringLiteral("CompactLeftButton"), QStringLiteral("><")},
        {QStringLiteral("CopyPageButton"), QStringLiteral("Cpy")},
        {QStringLiteral("PastePageButton"), QStringLiteral("Pst")},
    };
    return names;
}

// A light key with the label centred on it, in the largest small font that fits.
QPixmap labelKey(const QString &label)
{
    constexpr int kSize = 20;
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap has undefined content; without the fill the corners outside the rounded key
    // would show it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(96, 96, 128));
    painter.setBrush(QColor(236, 236, 244));
    // The half-pixel offset puts the one-pixel outline on pixel centres: the rectangle runs from
    // 0.5 to 19.5, so its stroke covers 0 to 20 and is not clipped.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 3, 3);
    QFont font = QApplication::font();
    font.setBold(true);
    // Tries 10, 9, 8, 7 and 6 pixels and stops at the first size where the label is at most 17
    // wide. If none fits, the font stays at 6 and the label is drawn at that size anyway.
    for (int size = 10; size >= 6; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(label) <= kSize - 3)
            break;
    }
    painter.setFont(font);
    painter.setPen(QColor(32, 32, 96));
    painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, label);
    return pixmap;
}

}  // namespace

QString toolGlyphLabel(const QString &buttonName, const QString &hint)
{
    if (const auto found = labels().find(buttonName); found != labels().end())
        return found->second;
    // The first letters of the hint's first words, "Start index page" -> "Sip".
    QString label;
    // Text after the first '|' of the hint is not used: "Save file|Writes the page" gives "Sf".
    // Skipping empty parts keeps word.at(0) valid when the hint has double or leading spaces.
    for (const QString &word : hint.section(QLatin1Char('|'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (label.size() == 3)
            break;
        label += label.isEmpty() ? word.at(0).toUpper() : word.at(0).toLower();
    }
    // An empty hint, or one that starts with '|', leaves no letters, so the key shows "?" instead
    // of staying blank.
    return label.isEmpty() ? QStringLiteral("?") : label;
}

QIcon toolGlyph(const QString &buttonName, const QString &hint)
{
    if (const auto found = standardIcons().find(buttonName); found != standardIcons().end())
        return QApplication::style()->standardIcon(found->second);
    return QIcon(labelKey(toolGlyphLabel(buttonName, hint)));
}

}  // namespace quillst
