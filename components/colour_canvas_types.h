#pragma once
// Pixel rectangles and points as the owner-drawn components measure them: right and bottom
// lie just outside, as on the drawing surface they were designed for. No Qt.

namespace qs {

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    PixelRect shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    PixelRect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const PixelRect &) const = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint &) const = default;
};

}  // namespace qs
