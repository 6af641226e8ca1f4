/*
 * Turns mouse, Space and accelerator input into check box state and paints the boxes. The event
 * handlers feed press_, which decides what counts as pressed and when to toggle; applyPress then
 * repaints if the look changed. Toggle runs through SetChecked to setState, the one place here
 * that emits OnClick. Painting goes from paintEvent through the virtual Paint to paintCaption,
 * which fills the background, draws focus mark and caption and ends with the subclass's
 * paintIndicator. Pixel lists, positions and lamp tones come from toggler_logic.
 */
#include "components/toggler.h"

#include "components/colour_canvas.h"
#include "components/colour_system.h"
#include "components/store_changed.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace qs {

namespace {

void plot(QPainter &canvas, const std::vector<TogglerPixel> &pixels, const QColor &c)
{
    for (const TogglerPixel &p : pixels)
        pixelLine(canvas, p.x, p.y, p.x, p.y, c);
}

QRect toQRect(const TogglerRect &r)
{
    return QRect(r.left, r.top, r.width(), r.height());
}

}  // namespace

// ---- TTogglerBase ----

TTogglerBase::TTogglerBase(QWidget *owner) : QWidget(owner)
{
    resize(113, 17);
    // The control paints every pixel itself; the background is never erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
}

void TTogglerBase::setTabStop(bool value)
{
    // Without the tab stop the control still takes focus from a click, so canFocus can stay true
    // and the accelerator goes on working.
    setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TTogglerBase::setCaption(const QString &value)
{
    if (value == caption_)
        return;
    caption_ = value;
    // The old grab has to go first, or the former accelerator would still reach this control. Id 0
    // stands for no grab: a caption without a marked letter yields an empty sequence, while
    // "&Save" yields Alt+S.
    if (shortcutId_ != 0)
        releaseShortcut(shortcutId_);
    const QKeySequence accel = QKeySequence::mnemonic(caption_);
    shortcutId_ = accel.isEmpty() ? 0 : grabShortcut(accel);
    updateGeometry();
    update();
}

QSize TTogglerBase::sizeHint() const
{
    // The rectangle is far larger than a caption and word wrap is left out, so the text is
    // measured unwrapped.
    const QRect text =
        QFontMetrics(font()).boundingRect(QRect(0, 0, 1 << 16, 1 << 16), Qt::TextShowMnemonic, caption_);
    const TogglerSize size = togglerSize(text.width(), text.height());
    return {size.width, size.height};
}

QSize TTogglerBase::minimumSizeHint() const
{
    // Narrower, the caption would wrap onto lines the height does not have.
    return sizeHint();
}

bool TTogglerBase::canFocus() const
{
    return isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus;
}

void TTogglerBase::applyPress(bool before)
{
    // `before` must be read ahead of the press_ call; comparing the two spares a repaint for
    // events that leave the look alone, such as mouse moves within the control.
    if (press_.pressed() != before)
        update();
}

void TTogglerBase::Paint(QPainter &canvas)
{
    canvas.setFont(font());
}

void TTogglerBase::paintEvent(QPaintEvent *)
{
    paintOffscreen(*this, DirectFallback::Allowed, [this](QPainter &canvas) { Paint(canvas); });
}

bool TTogglerBase::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        auto *shortcut = static_cast<QShortcutEvent *>(event);
        // The key is compared with the present caption's mnemonic, and a control that can't take
        // focus leaves the event to QWidget. Toggle comes before setFocus, so OnClick goes out
        // ahead of the OnEnter that gaining focus brings.
        if (shortcut->key() == QKeySequence::mnemonic(caption_) && canFocus()) {
            Toggle();
            setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QWidget::event(event);
}

void TTogglerBase::leftPress(QMouseEvent *event)
{
    const bool before = press_.pressed();
    // Without the focus taken here, mouseMoveEvent would pass false to press_.mouseMove and the
    // pressed look would stop following the pointer.
    if (press_.leftDown(canFocus(), rect().contains(event->position().toPoint())))
        setFocus(Qt::MouseFocusReason);
    applyPress(before);
    emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TTogglerBase::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftPress(event);
    else
        emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TTogglerBase::mouseMoveEvent(QMouseEvent *event)
{
    const bool before = press_.pressed();
    press_.mouseMove(hasFocus(), rect().contains(event->position().toPoint()));
    applyPress(before);
    emit OnMouseMove(event->modifiers(), event->position().toPoint());
}

void TTogglerBase::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const bool before = press_.pressed();
        // leftUp has cleared the press before Toggle runs, so an OnClick handler already sees
        // Pressed() false; OnMouseUp follows after it.
        if (press_.leftUp(rect().contains(event->position().toPoint())))
            Toggle();
        applyPress(before);
    }
    emit OnMouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void TTogglerBase::keyPressEvent(QKeyEvent *event)
{
    const bool before = press_.pressed();
    press_.keyDown(event->key() == Qt::Key_Space ? TogglerPress::kSpace : event->key());
    applyPress(before);
    emit OnKeyDown(event->key(), event->modifiers());
    if (!event->text().isEmpty())
        emit OnKeyPress(event->text().at(0));
    // Space is used up here; other keys go to QWidget, which ignores those it has no use for and
    // so lets the parent have them.
    if (event->key() == Qt::Key_Space)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void TTogglerBase::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats its press only; a repeated release is not a release.
    if (!event->isAutoRepeat()) {
        const bool before = press_.pressed();
        const bool toggle = press_.keyUp(event->key() == Qt::Key_Space ? TogglerPress::kSpace : event->key());
        applyPress(before);
        if (toggle)
            Toggle();
    }
    emit OnKeyUp(event->key(), event->modifiers());
    QWidget::keyReleaseEvent(event);
}

void TTogglerBase::focusInEvent(QFocusEvent *event)
{
    update();
    emit OnEnter();
    QWidget::focusInEvent(event);
}

void TTogglerBase::focusOutEvent(QFocusEvent *event)
{
    update();
    emit OnExit();
    QWidget::focusOutEvent(event);
}

// ---- TCheckBoxBase ----

TCheckBoxBase::TCheckBoxBase(QWidget *owner) : TRadioCheckBase(owner) {}

void TCheckBoxBase::invalidate()
{
    update();
}

void TCheckBoxBase::setState(TCheckBoxState value)
{
    if (value == state_)
        return;
    // The state is stored before the signal goes out, so a handler reads the new one. An equal
    // value has returned above, so a handler that sets the same state again starts no loop.
    state_ = value;
    invalidate();
    emit OnClick();
}

bool TCheckBoxBase::GetChecked() const
{
    return isChecked(state_);
}

void TCheckBoxBase::SetChecked(bool value)
{
    setState(stateFor(value));
}

void TCheckBoxBase::Toggle()
{
    SetChecked(!GetChecked());
}

void TCheckBoxBase::setColor(TColor value)
{
    // A colour of its own ends ParentColor; otherwise paintCaption would go on taking the
    // palette's Window colour.
    parentColor_ = false;
    if (storeChanged(color_, value))
        invalidate();
}

void TCheckBoxBase::setParentColor(bool value)
{
    if (storeChanged(parentColor_, value))
        invalidate();
}

void TCheckBoxBase::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double click presses the box again.
    if (event->button() == Qt::LeftButton)
        leftPress(event);
}

QColor TCheckBoxBase::colour(TColor value) const
{
    return toQColor(value, palette());
}

QColor TCheckBoxBase::fontColour() const
{
    // Reads the active group even for a disabled control, so greying rests on paintCaption's
    // greyText alone and TLEDCheckBox can leave it out.
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void TCheckBoxBase::Paint(QPainter &canvas)
{
    TTogglerBase::Paint(canvas);
    paintCaption(canvas, !isEnabled());
}

void TCheckBoxBase::paintCaption(QPainter &canvas, bool greyText)
{
    const QColor back = parentColor_ ? palette().color(QPalette::Active, QPalette::Window) : colour(color_);
    canvas.fillRect(rect(), back);
    const int flags = Qt::TextWordWrap | Qt::TextShowMnemonic;
    const QFontMetrics fm(font());
    // The first 18 pixels belong to the indicator. The caption wraps in the rest of the width,
    // held to at least 1 for a control narrower than that.
    QRect text = fm.boundingRect(QRect(18, 0, std::max(width() - 18, 1), 1 << 16), flags, Caption());
    text.moveTop(captionTop(height(), text.height()));
    if (hasFocus()) {
        // The dotted focus mark, drawn by inverting every other pixel.
        const QRect mark(text.left() - 1, text.top(), text.width() + 2, text.height() + 1);
        canvas.save();
        canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        for (int x = mark.left(); x <= mark.right(); x += 2) {
            pixelLine(canvas, x, mark.top(), x, mark.top(), Qt::white);
            pixelLine(canvas, x, mark.bottom(), x, mark.bottom(), Qt::white);
        }
        // XOR with white inverts, so a pixel drawn twice would turn back; the side loops therefore
        // skip the corners the rows have drawn. For a caption 60 by 13 at (18, 2) the mark spans x
        // 17 to 78 and y 2 to 15: the rows take x 17, 19 and on to 77, the sides y 4, 6 and on to
        // 14.
        for (int y = mark.top() + 2; y < mark.bottom(); y += 2) {
            pixelLine(canvas, mark.left(), y, mark.left(), y, Qt::white);
            pixelLine(canvas, mark.right(), y, mark.right(), y, Qt::white);
        }
        canvas.restore();
    }
    TColor fontRgb = fromQColor(fontColour());
    if (greyText)
        fontRgb = Shade(fontRgb, 50);
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(toQColor(fontRgb));
    canvas.drawText(text, flags, Caption());
    paintIndicator(canvas, indicatorRect(height()));
}

// ---- TLEDCheckBox ----

TLEDCheckBox::TLEDCheckBox(QWidget *owner) : TCheckBoxBase(owner) {}

void TLEDCheckBox::setIgnoreEnabled(bool value)
{
    // IgnoreEnabled only alters how a disabled control looks, so an enabled one needs no repaint.
    if (storeChanged(ignoreEnabled_, value) && !isEnabled())
        invalidate();
}

void TLEDCheckBox::setLitColor(TColor value)
{
    if (storeChanged(litColor_, value) && Checked())
        invalidate();
}

void TLEDCheckBox::setUnlitColor(TColor value)
{
    if (storeChanged(unlitColor_, value) && !Checked())
        invalidate();
}

void TLEDCheckBox::setShape(TLEDShape value)
{
    if (storeChanged(shape_, value))
        invalidate();
}

void TLEDCheckBox::Paint(QPainter &canvas)
{
    // Calls TTogglerBase::Paint rather than TCheckBoxBase::Paint, which would paint the caption by
    // its own rule for greying.
    TTogglerBase::Paint(canvas);
    paintCaption(canvas, !isEnabled() && !ignoreEnabled_);
}

void TLEDCheckBox::paintIndicator(QPainter &canvas, const TogglerRect &box)
{
    const LampTones tones = lampTones(State(), ColorToRGB(unlitColor_, palette()), ColorToRGB(litColor_, palette()));
    const QColor lamp = toQColor(tones.lamp);
    const QColor light = toQColor(tones.light);
    const QColor dark = toQColor(tones.dark);
    if (shape_ == shCircle) {
        // Bezel ring: the lower-right half dark, the upper-left half light, two pixels wide,
        // drawn as filled halves so the aliased ring has no seams; the lamp fills the inside.
        const QRect ring(box.left, box.top, box.width(), box.height());
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(light);
        canvas.drawEllipse(ring);
        canvas.setBrush(dark);
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: from 225,
        // lower left, through the bottom and the right side to 45, upper right.
        canvas.drawPie(ring, 225 * 16, 180 * 16);
        canvas.setBrush(lamp);
        canvas.drawEllipse(ring.adjusted(2, 2, -2, -2));
        return;
    }
    const SquareLamp square = squareLamp(box);
    plot(canvas, square.outer.light, light);
    plot(canvas, square.outer.dark, dark);
    plot(canvas, square.inner.light, light);
    plot(canvas, square.inner.dark, dark);
    canvas.fillRect(toQRect(square.lamp), lamp);
}

// ---- TChiselCheckBox ----

TChiselCheckBox::TChiselCheckBox(QWidget *owner) : TCheckBoxBase(owner)
{
    // clBtnFace is already the stored colour; the call matters because it turns ParentColor off.
    setColor(clBtnFace);
}

void TChiselCheckBox::setCheckColor(TColor value)
{
    if (storeChanged(checkColor_, value) && Checked())
        invalidate();
}

void TChiselCheckBox::paintIndicator(QPainter &canvas, const TogglerRect &box)
{
    // cbChecked and cbGrayed both show a tick; the grayed one takes the shadow colour, so
    // CheckColor has no part in it.
    if (State() != cbUnchecked)
        plot(canvas, chiselTick(box), colour(State() == cbChecked ? checkColor_ : clBtnShadow));
    if (Pressed()) {
        plot(canvas, chiselPressedFrame(box), Qt::black);
    } else {
        const EdgePixels edge = chiselRaisedEdge(box);
        plot(canvas, edge.dark, colour(clBtnShadow));
        plot(canvas, edge.light, colour(clBtnHighlight));
    }
}

}  // namespace qs
