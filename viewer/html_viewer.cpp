/*
 * Shows an HTML document in a scrolling area and reports the links under the mouse. Loading builds
 * a list of sections, Layout measures them against the viewport's width and sizes the paint box
 * and vertical scroll range, and painting and link lookup then work from that same list and
 * layoutWidth_. A change of width or of image display lays the document out again while keeping
 * the reader's place. Documents above kMaxDocumentHeight are cut there, and truncated_ records it
 * for the warning.
 */
#include "viewer/html_viewer.h"

#include "components/message_dialog.h"
#include "platform/app_paths.h"
#include "viewer/html_viewer_logic.h"
#include "viewer/images.h"
#include "viewer/qt_canvas.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace quillst {

namespace {

const QString kTooLargeMessage = QStringLiteral("HTML file too large, display truncated");

const QCursor &linkCursor()
{
    // Built on first use, not at program start: a QPixmap needs the running GUI application.
    static const QCursor cursor(QPixmap::fromImage(linkCursorImage()), kLinkCursorHotSpot.x(),
                                kLinkCursorHotSpot.y());
    return cursor;
}

} // namespace

// The surface the document is painted on, as tall as the document; its events go to the viewer.
class THTMLViewer::PaintBox : public QWidget {
public:
    PaintBox(THTMLViewer *viewer, QWidget *parent) : QWidget(parent), viewer_(viewer)
    {
        // Without tracking, move events arrive only while a button is held, and links would not be
        // noticed on hover.
        setMouseTracking(true);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        viewer_->PaintBoxPaint(painter, event->rect());
    }
    void mousePressEvent(QMouseEvent *event) override { viewer_->PaintBoxMouseDown(event->position().toPoint()); }
    void mouseMoveEvent(QMouseEvent *event) override { viewer_->PaintBoxMouseMove(event->position().toPoint()); }

private:
    THTMLViewer *viewer_;
};

THTMLViewer::THTMLViewer(QWidget *parent) : QWidget(parent), sections_(std::make_unique<TSectionList>())
{
    resize(150, 150);
    setFocusPolicy(Qt::ClickFocus);

    scrollBox_ = new QScrollArea(this);
    scrollBox_->setObjectName(QStringLiteral("ScrollBox"));
    scrollBox_->setFocusPolicy(Qt::NoFocus);
    scrollBox_->setWidgetResizable(false);
    // The vertical bar stays, so a new height never changes the width. The horizontal one
    // shows only for a line that cannot be broken to the window's width.
    scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollBox_->verticalScrollBar()->setSingleStep(kScrollIncrement);
    scrollBox_->horizontalScrollBar()->setSingleStep(kScrollIncrement);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollBox_);

    paintBox_ = new PaintBox(this, nullptr);
    paintBox_->setObjectName(QStringLiteral("PaintBox"));
    paintBox_->setGeometry(0, 0, 300, 1000);
    // The scroll area takes ownership of the paint box here.
    scrollBox_->setWidget(paintBox_);
    // The viewport's size changes reach ScrollBoxResize through this filter.
    scrollBox_->viewport()->installEventFilter(this);

    setColor(clBtnFace);
}

THTMLViewer::~THTMLViewer() = default;

// Throws EInOutError before any member changes when the file part is empty or is no file. The
// anchor part is applied only after layout.
void THTMLViewer::LoadFromFile(const QString &name)
{
    const auto isFile = [](const QString &file) { return QFileInfo(qs::AppPaths::resolve(file)).isFile(); };
    const TAnchoredName parts = splitLoadName(name, isFile);
    const QString fileName = qs::AppPaths::resolve(parts.file);
    if (parts.file.isEmpty() || !isFile(parts.file))
        throw EInOutError(QStringLiteral("Can't locate file: %1").arg(parts.file).toStdString());

    // Built apart and taken only once it is whole: a file that cannot be read leaves the
    // document on show as it was.
    auto sections = std::make_unique<TSectionList>();
    // The new list replaces the old one whole, so the viewer's settings held in it must be carried
    // over.
    sections->ViewImages = sections_->ViewImages;
    sections->Background = sections_->Background;
    TNameList names;
    const TBuildResult result = BuildDocument(*sections, names, fileName);

    // Names refer to sections of the list built with them, so both are replaced together.
    names_ = std::move(names);
    sections_ = std::move(sections);
    title_ = result.title;
    base_ = result.base;
    sections_->BasePath = base_.isEmpty() ? directoryPart(fileName) : base_;
    // Must come before the scrolling below, because it sets the range that the bar clips positions
    // to.
    Layout();
    scrollBox_->horizontalScrollBar()->setValue(0);
    setVerticalPosition(0);
    // An empty or unknown anchor leaves the document at the top, as set just before.
    PositionTo(parts.anchor);
    paintBox_->update();

    if (!result.warning.isEmpty())
        showWarning(result.warning);
    showTruncationWarning();
}

void THTMLViewer::PositionTo(const QString &dest)
{
    if (dest.isEmpty())
        return;
    // One leading "#" is dropped, so "#notes" and "notes" find the same place. Where a key occurs
    // twice, the first entry wins.
    const QString key = anchorKey(dest.startsWith(QLatin1Char('#')) ? dest.mid(1) : dest);
    const auto found = std::find_if(names_.begin(), names_.end(), [&](const auto &n) { return n.first == key; });
    if (found == names_.end())
        return;
    const int index = sections_->indexOf(found->second);
    if (index >= 0)
        setVerticalPosition(sections_->SectionTop(index));
}

// Gives the place as a section index and an offset into that section, packed in one number. With
// section 3 starting at 400 and the view at 450, that is index 3, offset 50. No section at that
// height gives 0.
qint64 THTMLViewer::Position() const
{
    const qint64 y = verticalPosition();
    const TSectionHit hit = sections_->SectionAtY(y);
    if (!hit.section)
        return 0;
    return packPosition({hit.index, y - hit.top});
}

void THTMLViewer::setPosition(qint64 value)
{
    // A value that matches no place in the current document leaves the view where it is.
    if (const auto y = sections_->YOfPosition(unpackPosition(value)))
        setVerticalPosition(*y);
}

void THTMLViewer::setViewImages(bool value)
{
    if (value == sections_->ViewImages)
        return;
    sections_->ViewImages = value;
    relayoutKeepingPlace();
    update();
    paintBox_->update();
    showTruncationWarning();
}

void THTMLViewer::setColor(TColor value)
{
    if (value == sections_->Background)
        return;
    sections_->Background = value;
    // Both are coloured, since the viewport shows wherever the paint box does not cover it.
    for (QWidget *w : {static_cast<QWidget *>(paintBox_), scrollBox_->viewport()}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, toQColor(value, palette()));
        w->setPalette(p);
    }
    update();
    paintBox_->update();
}

TBorderStyle THTMLViewer::BorderStyle() const
{
    return scrollBox_->frameShape() == QFrame::NoFrame ? bsNone : bsSingle;
}

void THTMLViewer::setBorderStyle(TBorderStyle value)
{
    if (value == BorderStyle())
        return;
    scrollBox_->setFrameShape(value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
    update();
}

int THTMLViewer::verticalPosition() const { return scrollBox_->verticalScrollBar()->value(); }

int THTMLViewer::verticalMaximum() const { return scrollBox_->verticalScrollBar()->maximum(); }

void THTMLViewer::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *across = scrollBox_->horizontalScrollBar();
    // Sideways keys are tried first; a key that neither helper handles goes to QWidget, which
    // passes it on to the parent.
    if (const auto x = scrollAcrossForKey(event->key(), across->value(), across->maximum())) {
        across->setValue(*x);
        event->accept();
        return;
    }
    const auto y = scrollForKey(event->key(), event->modifiers(), verticalPosition(),
                                scrollBox_->viewport()->height(), verticalMaximum());
    if (!y) {
        QWidget::keyPressEvent(event);
        return;
    }
    setVerticalPosition(*y);
    event->accept();
}

bool THTMLViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scrollBox_->viewport() && event->type() == QEvent::Resize)
        ScrollBoxResize();
    // The event is only observed: the scroll area still gets it and does its own resizing.
    return QWidget::eventFilter(watched, event);
}

void THTMLViewer::PaintBoxPaint(QPainter &painter, const QRect &clip)
{
    QtCanvas canvas(painter, palette());
    canvas.setBrush(sections_->Background);
    canvas.fillRect(clip);
    sections_->PaintAll(canvas, metrics_, clip, layoutWidth_);
}

void THTMLViewer::PaintBoxMouseDown(const QPoint &at)
{
    setFocus(Qt::MouseFocusReason);
    const std::optional<QString> link = linkAt(at);
    if (!link)
        return;
    // Recorded before the handler runs, so a later move over the same link is not reported as a
    // new one.
    currentUrl_ = *link;
    if (OnHotSpotClick)
        OnHotSpotClick(this, *link);   // may load another document: nothing of the old one is used after
}

void THTMLViewer::PaintBoxMouseMove(const QPoint &at)
{
    const std::optional<QString> link = linkAt(at);
    if (link)
        paintBox_->setCursor(linkCursor());
    else
        paintBox_->unsetCursor();
    // Off a link the URL is empty, so leaving "a.htm" calls OnHotSpotCovered once with an empty
    // string, while moving about within the link calls nothing.
    const QString url = link.value_or(QString());
    if (url == currentUrl_)
        return;
    currentUrl_ = url;
    if (OnHotSpotCovered)
        OnHotSpotCovered(this, url);
}

void THTMLViewer::ScrollBoxResize()
{
    // Layout can make the horizontal bar appear or go, which resizes the viewport and leads back
    // here; the flag stops a nested layout.
    if (inLayout_)
        return;
    if (scrollBox_->viewport()->width() == layoutWidth_)
        return;   // only the height changed: the lines stay as they are
    relayoutKeepingPlace();
    if (truncated_)
        showTruncationWarningLater();
}

void THTMLViewer::Layout()
{
    inLayout_ = true;
    // Lines are broken to the window's width; the paint box widens for a wider line.
    layoutWidth_ = scrollBox_->viewport()->width();
    const qint64 total = sections_->MeasureAll(metrics_, layoutWidth_, OnBitmapRequest, pictures_);
    truncated_ = total > kMaxDocumentHeight;
    // Limited while still 64 bits wide, so a huge total cannot overflow the int.
    const int height = int(std::min<qint64>(total, kMaxDocumentHeight));
    // With a layout width of 500 and content 620 wide, the box becomes 630 wide, up to the largest
    // size Qt allows a widget.
    const int width = std::min(std::max(layoutWidth_, sections_->ContentWidth() + 10), QWIDGETSIZE_MAX);
    paintBox_->resize(width, height);
    // Set here too: a hidden scroll box hears of its widget's new size only when shown.
    const QSize visible = scrollBox_->maximumViewportSize();
    // A horizontal bar takes height from the view. For a document 2000 high, a view of 400 and a
    // bar of 16, 384 stay visible and the range ends at 1616.
    const bool across = width > visible.width();
    const int visibleHeight = visible.height() - (across ? scrollBox_->horizontalScrollBar()->sizeHint().height() : 0);
    scrollBox_->verticalScrollBar()->setRange(0, std::max(0, height - visibleHeight));
    scrollBox_->verticalScrollBar()->setPageStep(visibleHeight);
    inLayout_ = false;
}

void THTMLViewer::relayoutKeepingPlace()
{
    // Taken before Layout changes the section tops. The same pixel height would show other text
    // afterwards, so the place is kept as section and offset.
    const TDocumentPosition place = sections_->PositionAt(verticalPosition());
    Layout();
    setVerticalPosition(sections_->YOfPosition(place).value_or(0));
}

void THTMLViewer::setVerticalPosition(qint64 y)
{
    // Clamped before narrowing to int; the bar then limits the value to its own range.
    scrollBox_->verticalScrollBar()->setValue(int(std::clamp<qint64>(y, 0, kMaxDocumentHeight)));
}

std::optional<QString> THTMLViewer::linkAt(const QPoint &at)
{
    // Mouse points are relative to the paint box, which spans the document, so no scroll offset is
    // added.
    return sections_->LinkAt(metrics_, at.x(), at.y());
}

void THTMLViewer::showWarning(const QString &text)
{
    qs::MessageDlg(this, text, qs::mtWarning, qs::mbOK, 0);
}

void THTMLViewer::showTruncationWarning()
{
    if (!truncated_ || truncationShowing_)
        return;
    // Events can still arrive while the box is open, and the flag keeps them from opening a second
    // one.
    truncationShowing_ = true;
    showWarning(kTooLargeMessage);
    truncationShowing_ = false;
}

// A resize comes in the middle of the window system's work, and a box over it could bring
// more resizes: the warning waits for the event loop, and only one ever waits or shows.
void THTMLViewer::showTruncationWarningLater()
{
    if (truncationQueued_)
        return;
    truncationQueued_ = true;
    // With the viewer as context, the call is dropped if the viewer is destroyed first. Whether
    // the document is still truncated is checked again when it runs, so a window widened enough
    // meanwhile shows no warning.
    QTimer::singleShot(0, this, [this] {
        truncationQueued_ = false;
        showTruncationWarning();
    });
}

} // namespace quillst
