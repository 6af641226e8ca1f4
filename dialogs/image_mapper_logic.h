#pragma once
// The image mapper apart from its window: the two-click drawing of an area (normal and line
// mode, the corners a mouse move gives the rubber rectangle) and the lines of a map file.
// QtCore only.

#include <QString>
#include <QStringList>

#include <optional>

namespace quillst {

// One area's corners relative to the picture's top-left: (x1, y1) where it was opened,
// (x2, y2) the opposite corner, as drawn (not sorted).
struct MapCorners {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const MapCorners &) const = default;
};

class ImageMapDrawing {
public:
    enum Mode { NormalMode, LineMode };
    enum Click { OpenedArea, ClosedArea };

    // The picture's size in pixels; positions are kept inside it (0 when there is none). A new
    // picture also drops an area left open on the old one.
    void setPicture(int width, int height);

    // A mouse move to (x, y): the position is remembered; in line mode the rectangle from the
    // start corner to it is the rubber rectangle to draw, and becomes the area's corners.
    std::optional<MapCorners> mouseMove(int x, int y);
    // The mouse pressed at (x, y): remembered as a move would be, without a rubber rectangle.
    void mousePress(int x, int y);
    // A click at the remembered position: opens an area in normal mode, closes it in line
    // mode. Both corners of a new area start at the click point, so a closing click with no
    // move between records that point.
    Click click();

    Mode mode() const { return mode_; }
    const MapCorners &corners() const { return corners_; }
    int lastX() const { return lastX_; }
    int lastY() const { return lastY_; }

private:
    int clampX(int x) const;
    int clampY(int y) const;

    Mode mode_ = NormalMode;
    int width_ = 0;
    int height_ = 0;
    int lastX_ = 0;
    int lastY_ = 0;
    int startX_ = 0;
    int startY_ = 0;
    MapCorners corners_;
};

// The mode item's captions.
QString modeCaptionAtStart();              // "Standard mode"
QString modeCaption(ImageMapDrawing::Mode mode);  // "Line mode" or "Normal mode"

// The first three lines of a map file: the program line, the creation line with the date
// and time texts given, an empty line.
QStringList mapFileHeader(const QString &version, const QString &date, const QString &time);
// "rect <link> x1,y1,x2,y2", the link as typed.
QString mapAreaLine(const QString &link, const MapCorners &corners);

}  // namespace quillst
