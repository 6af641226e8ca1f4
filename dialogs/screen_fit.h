#pragma once
// A form body too tall for small or scaled screens: it sits in a scroll area that asks for the
// whole body where the screen has room and for what fits where it has not, so the buttons
// outside it stay on the screen.

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace quillst {

class ScreenFitArea : public QScrollArea {
public:
    // Room on the screen kept for the window's title bar, its margins and the button row.
    static constexpr int kReserve = 150;

    // Made before the body's controls, which are made on body(), so Tab meets them before the
    // form's buttons.
    explicit ScreenFitArea(QWidget *parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);  // the controls inside take the focus, the area itself not
        setWidgetResizable(true);
        setWidget(new QWidget);
    }

    QWidget *body() const { return widget(); }

    QSize sizeHint() const override
    {
        const QSize whole = widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
        const QSize room = screen()->availableGeometry().size() - QSize(kReserve, kReserve);
        return whole.boundedTo(room);
    }
};

}  // namespace quillst
