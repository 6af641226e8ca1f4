/*
 * Turns mouse positions and clicks into area corners, and formats the lines of a map file.
 * Positions are clamped as they are stored, so clicks build corners from values already limited to
 * the picture. The order is setPicture(), then a press or move, then click(), which takes no
 * position of its own and uses the stored one.
 */
#include "dialogs/image_mapper_logic.h"

#include <algorithm>

namespace quillst {

namespace {
// The corner values are 16-bit in the map's arithmetic; a picture never holds more.
constexpr int kMaxCoordinate = 32767;

int clampTo(int value, int size)
{
    // The last valid index: a width of 640 gives 639, one of 40000 gives 32767. A size of 0 gives
    // -1, which must be caught before std::clamp, whose upper bound may not lie below its lower
    // one.
    const int last = std::min(size, kMaxCoordinate + 1) - 1;
    return last < 0 ? 0 : std::clamp(value, 0, last);
}
}  // namespace

void ImageMapDrawing::setPicture(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    mode_ = NormalMode;
    lastX_ = clampX(lastX_);
    lastY_ = clampY(lastY_);
}

int ImageMapDrawing::clampX(int x) const { return clampTo(x, width_); }
int ImageMapDrawing::clampY(int y) const { return clampTo(y, height_); }

std::optional<MapCorners> ImageMapDrawing::mouseMove(int x, int y)
{
    mousePress(x, y);
    if (mode_ != LineMode)
        return std::nullopt;
    corners_ = {startX_, startY_, lastX_, lastY_};
    return corners_;
}

void ImageMapDrawing::mousePress(int x, int y)
{
    lastX_ = clampX(x);
    lastY_ = clampY(y);
}

ImageMapDrawing::Click ImageMapDrawing::click()
{
    if (mode_ == NormalMode) {
        mode_ = LineMode;
        // The start is kept apart from the last position, which later moves overwrite while the
        // rectangle stays anchored here.
        startX_ = lastX_;
        startY_ = lastY_;
        corners_ = {startX_, startY_, startX_, startY_};
        return OpenedArea;
    }
    mode_ = NormalMode;
    corners_ = {startX_, startY_, lastX_, lastY_};
    return ClosedArea;
}

QString modeCaptionAtStart() { return QStringLiteral("Standard mode"); }

QString modeCaption(ImageMapDrawing::Mode mode)
{
    return mode == ImageMapDrawing::LineMode ? QStringLiteral("Line mode") : QStringLiteral("Normal mode");
}

QStringList mapFileHeader(const QString &version, const QString &date, const QString &time)
{
    return {QStringLiteral(";Mapfile created by quillstead ") + version,
            QStringLiteral(";Creation date ") + date + QStringLiteral(" at ") + time, QString()};
}

QString mapAreaLine(const QString &link, const MapCorners &c)
{
    // Joined piece by piece: a link that holds "%1" stays as typed.
    const auto n = [](int v) { return QString::number(v); };
    return QStringLiteral("rect ") + link + u' ' + n(c.x1) + u',' + n(c.y1) + u',' + n(c.x2) + u',' + n(c.y2);
}

}  // namespace quillst
