// The only way painting reaches a surface: a small stateful canvas with a pen and a brush,
// as the sections expect (a bullet of an unknown level keeps whatever colours were set last).
// The Qt adaptor is qt_canvas.h; RecordingCanvas keeps every call for tests.
#pragma once

#include "viewer/fonts.h"

#include <QImage>
#include <QRect>
#include <QStringList>

namespace quillst {

// A rectangle written as its edges (left, top, right, bottom), right and bottom excluded.
inline QRect edgeRect(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

class TCanvas {
public:
    virtual ~TCanvas() = default;
    virtual void setPen(TColor color) = 0;
    virtual void setBrush(TColor color) = 0;
    virtual void fillRect(const QRect &rect) = 0;              // in the brush colour
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;                     // pen; the end point is not drawn
    virtual void ellipse(const QRect &box) = 0;                // filled with the brush, outlined with the pen
    virtual void frameRect(const QRect &rect) = 0;             // outline in the pen colour only
    virtual void textOut(int x, int baseline, QStringView text, const TFont &font) = 0; // transparent
    virtual void drawImage(int x, int y, const QImage &image) = 0;
};

// Keeps each call as one line of text, e.g. "fill 0,0 300x14 -16", for tests to compare.
class RecordingCanvas : public TCanvas {
public:
    void setPen(TColor color) override { pen = color; }
    void setBrush(TColor color) override { brush = color; }
    void fillRect(const QRect &rect) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void ellipse(const QRect &box) override;
    void frameRect(const QRect &rect) override;
    void textOut(int x, int baseline, QStringView text, const TFont &font) override;
    void drawImage(int x, int y, const QImage &image) override;

    QStringList calls;
    TColor pen = clBlack;
    TColor brush = clWhite;
    int penX = 0;
    int penY = 0;
};

// Draws nothing: for measuring how long painting takes and for fuzzing.
class NullCanvas : public TCanvas {
public:
    void setPen(TColor) override {}
    void setBrush(TColor) override {}
    void fillRect(const QRect &) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    void ellipse(const QRect &) override {}
    void frameRect(const QRect &) override {}
    void textOut(int, int, QStringView, const TFont &) override {}
    void drawImage(int, int, const QImage &) override {}
};

} // namespace quillst
