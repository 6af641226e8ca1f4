// The canvas over a QPainter. System colours are taken from the palette given.
#pragma once

#include "viewer/canvas.h"

#include <QPainter>
#include <QPalette>

namespace quillst {

QColor toQColor(TColor color, const QPalette &palette);

// The setters only store state, and the painter sees it at the next drawing call. A pen or brush
// therefore holds until it is set again.
class QtCanvas : public TCanvas {
public:
    QtCanvas(QPainter &painter, const QPalette &palette) : painter_(painter), palette_(palette) {}

    void setPen(TColor color) override { pen_ = toQColor(color, palette_); }
    void setBrush(TColor color) override { brush_ = toQColor(color, palette_); }
    void fillRect(const QRect &rect) override;
    void moveTo(int x, int y) override { at_ = QPoint(x, y); }
    void lineTo(int x, int y) override;
    void ellipse(const QRect &box) override;
    void frameRect(const QRect &rect) override;
    void textOut(int x, int baseline, QStringView text, const TFont &font) override;
    void drawImage(int x, int y, const QImage &image) override;

private:
    // Kept by reference, so the painter must outlive the canvas; the palette is a copy.
    QPainter &painter_;
    QPalette palette_;
    QColor pen_ = Qt::black;
    QColor brush_ = Qt::white;
    // Where the next lineTo starts; both moveTo and lineTo set it.
    QPoint at_;
};

} // namespace quillst
