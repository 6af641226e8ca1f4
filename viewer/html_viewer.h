// THTMLViewer: one HTML document shown read-only in a vertically scrolling box. It loads a
// file through the document builder, lays it out for its width, paints it, shows the link
// cursor over links and tells its host which link is under the mouse and which was pressed.
#pragma once

#include "viewer/document_builder.h"
#include "viewer/qt_text_metrics.h"

#include <QWidget>
#include <functional>
#include <memory>

class QScrollArea;
class QPainter;

namespace quillst {

enum TBorderStyle { bsNone, bsSingle };

// A link event: the viewer and the link's target.
using THotSpotEvent = std::function<void(QObject *sender, const QString &src)>;

class THTMLViewer : public QWidget {
    Q_OBJECT
public:
    explicit THTMLViewer(QWidget *parent = nullptr);
    ~THTMLViewer() override;

    // Loads and shows a document; the name may end in "#" and an anchor name, and "#" may stand
    // in its directory and file names too (splitLoadName). Throws
    // EInOutError when the file is missing ("Can't locate file: " and the name) or cannot be
    // read; the document shown before stays in both cases.
    void LoadFromFile(const QString &name);
    // Scrolls to the anchor, with or without a leading "#", in any letter case.
    void PositionTo(const QString &dest);

    QString Title() const { return title_; }
    QString Base() const { return base_; }
    // Section index in the high 32 bits, pixel offset into it in the low 32 bits (packPosition).
    qint64 Position() const;
    void setPosition(qint64 value);

    bool ViewImages() const { return sections_->ViewImages; }
    void setViewImages(bool value);
    TColor Color() const { return sections_->Background; }
    void setColor(TColor value);
    TBorderStyle BorderStyle() const;
    void setBorderStyle(TBorderStyle value);

    THotSpotEvent OnHotSpotCovered;
    THotSpotEvent OnHotSpotClick;
    TGetBitmapEvent OnBitmapRequest;
    // Reads picture files while ViewImages is on; none: every picture shows as missing.
    void setPictureLoader(TPictureLoader *loader) { pictures_ = loader; }

    // The link target under the mouse at its last move or press; empty when none.
    QString currentUrl() const { return currentUrl_; }
    // The vertical scroll position in pixels and its largest value.
    int verticalPosition() const;
    int verticalMaximum() const;
    const TSectionList &sections() const { return *sections_; }
    QScrollArea *scrollBox() const { return scrollBox_; }
    QWidget *paintBox() const { return paintBox_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    virtual void PaintBoxPaint(QPainter &painter, const QRect &clip);
    virtual void PaintBoxMouseDown(const QPoint &at);
    virtual void PaintBoxMouseMove(const QPoint &at);

private:
    class PaintBox;

    void ScrollBoxResize();
    // Lays the document out for the paint box's width and sizes the paint box and the scroll
    // range to it. A cut-off height is only noted: the warning is shown once layout is over.
    void Layout();
    // Lays out again and puts the reading place back.
    void relayoutKeepingPlace();
    void setVerticalPosition(qint64 y);
    std::optional<QString> linkAt(const QPoint &at);
    void showWarning(const QString &text);
    void showTruncationWarning();
    void showTruncationWarningLater();

    QScrollArea *scrollBox_;
    QWidget *paintBox_;   // a PaintBox
    std::unique_ptr<TSectionList> sections_;
    TNameList names_;
    QtTextMetrics metrics_;
    TPictureLoader *pictures_ = nullptr;
    QString title_;
    QString base_;
    QString currentUrl_;
    int layoutWidth_ = 0;             // the width the lines were last broken to
    bool inLayout_ = false;
    bool truncated_ = false;          // the last layout was cut at kMaxDocumentHeight
    bool truncationQueued_ = false;   // a warning waits for the event loop
    bool truncationShowing_ = false;  // a warning box is open: never stack them
};

} // namespace quillst
