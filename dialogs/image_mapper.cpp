/*
 * Lets the user draw link areas over a bitmap and saves them as a map file. Activation asks for a
 * picture and starts a new map with its header; mouse moves, presses and clicks then go to
 * drawing_, which decides when an area opens and closes. A closed area asks for its link and adds
 * a line to mapLines_, the text saveMap() writes, while Memo1 shows the same lines. The Exit
 * action and the close button both lead through saveMap().
 */
#include "dialogs/image_mapper.h"

#include "components/fx_image.h"
#include "components/input_dialog.h"
#include "components/message_dialog.h"
#include "components/tab_moves_on.h"
#include "dialogs/bitmap_viewer_parts.h"
#include "dialogs/program_version.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/template_dialog_text.h"
#include "platform/activation.h"
#include "platform/clock.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>

namespace quillst {

Timagemap *imagemap = nullptr;

namespace {

// Shows the rubber rectangles over the picture; the mouse goes through to the picture.
class RubberView : public QWidget {
public:
    // The layer is borrowed, not copied: the image object must outlive this view, and whoever
    // draws into it has to call update() to make the change show.
    RubberView(const QImage *layer, QWidget *parent) : QWidget(parent), layer_(layer)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // No background is painted, so the picture below stays visible through the transparent
        // pixels.
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Before the first picture is loaded the layer is a null image, and drawImage() then draws
        // nothing.
        p.drawImage(0, 0, *layer_);
    }

private:
    const QImage *layer_;
};

}  // namespace

Timagemap::Timagemap(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("imagemap"));
    setWindowTitle(QStringLiteral("IMAGE MAPPER (quillstead)"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);

    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    Exit1 = named(bar->addAction(QStringLiteral("&Exit")), "Exit1");
    // These two entries serve as a display: Image1MouseMove() replaces their texts with the mouse
    // position.
    xx1 = named(bar->addAction(QStringLiteral("xx")), "xx1");
    yy1 = named(bar->addAction(QStringLiteral("yy")), "yy1");
    Standardmode1 = named(bar->addAction(modeCaptionAtStart()), "Standardmode1");
    Mapfilecontents1 = named(bar->addMenu(QStringLiteral("Mapfile contents")), "Mapfilecontents1");
    Viewcontents1 = named(Mapfilecontents1->addAction(QStringLiteral("View contents")), "Viewcontents1");
    Viewcontents1->setCheckable(true);
    Viewcontents1->setChecked(true);
    Mapfilecontents1->addSeparator();
    connect(Exit1, &QAction::triggered, this, &Timagemap::Exit1Click);
    connect(Viewcontents1, &QAction::triggered, this, &Timagemap::Viewcontents1Click);

    auto *client = new QWidget(this);
    setCentralWidget(client);
    Image1 = named(new qs::TFxImage(client), "Image1");
    Image1->setEffect(8);
    Image1->setAutoSize(true);
    Image1->setCursor(Qt::CrossCursor);
    // Without tracking, Qt reports moves only while a button is held down, but the position
    // display and the rubber rectangle need them between clicks as well.
    Image1->setMouseTracking(true);
    // As a child of Image1 placed at its corner, the view shares the picture's coordinates, so
    // mouse positions can be drawn without conversion.
    rubberView_ = new RubberView(&rubber_, Image1);
    connect(Image1, &qs::TFxImage::OnMouseMove, this, &Timagemap::Image1MouseMove);
    connect(Image1, &qs::TFxImage::OnMouseDown, this, &Timagemap::Image1MouseDown);
    connect(Image1, &qs::TFxImage::OnClick, this, &Timagemap::Image1Click);

    Memo1 = named(new QPlainTextEdit(client), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setGeometry(8, 8, 409, 249);
    Memo1->hide();

    InputDialog1 = named(new qs::TInputDialog(this), "InputDialog1");
    InputDialog1->Caption = QStringLiteral("External link dialog");
    InputDialog1->Prompt = QStringLiteral("Fill in the link to jump to");

    qs::FormActivation::watch(this, [this] { FormActivate(); });
    qs::tabMovesOn(this);
}

void Timagemap::FormActivate()
{
    // A Cancel loads the picture chosen last again.
    openRememberedFile(this, QString(), QStringLiteral("Bitmaps|*.BMP"), QStringLiteral("BMP"), pictureFile_);
    const PictureFile picture = loadPictureFile(pictureFile_);
    // On an error the earlier picture, its rubber layer and the collected map lines stay as they
    // were.
    if (!picture.error.isEmpty()) {
        qs::MessageDlg(this, picture.error, qs::mtError, qs::mbOK);
        return;
    }
    Image1->setPicture(picture.image);
    rubber_ = QImage(picture.image.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before it is shown. This also
    // removes the rectangles drawn over the previous picture.
    rubber_.fill(Qt::transparent);
    rubberView_->setGeometry(0, 0, picture.image.width(), picture.image.height());
    rubberView_->update();
    // The mode is read before drawing_ takes the new picture: an area left open on the old one had
    // set the line mode caption.
    if (drawing_.mode() == ImageMapDrawing::LineMode)
        Standardmode1->setText(modeCaption(ImageMapDrawing::NormalMode));
    drawing_.setPicture(picture.image.width(), picture.image.height());
    // One reading serves both date and time, so the header cannot mix two days around midnight.
    const QDateTime now = qs::Clock::instance().now();
    // The assignment starts a new map; areas collected before it are no longer in the list.
    mapLines_ = mapFileHeader(ProgramVersion, qs::Clock::shortDateText(now), qs::Clock::longTimeText(now));
    Memo1->setPlainText(mapLines_.join(u'\n'));
}

void Timagemap::Image1MouseMove(Qt::KeyboardModifiers, QPoint at)
{
    // Corners come back only when there is a rectangle to draw. The position is read from drawing_
    // after this call, so the menu shows the point just passed in.
    const std::optional<MapCorners> rubber = drawing_.mouseMove(at.x(), at.y());
    xx1->setText(QString::number(drawing_.lastX()));
    yy1->setText(QString::number(drawing_.lastY()));
    if (rubber)
        drawRubber(*rubber);
}

void Timagemap::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint at)
{
    // click() takes no position, so drawing_ depends on the press that precedes it for the place.
    drawing_.mousePress(at.x(), at.y());
}

void Timagemap::Image1Click()
{
    // Two clicks make one area: the first returns OpenedArea and only changes the caption, the
    // second goes on to ask for the link and add the line.
    if (drawing_.click() == ImageMapDrawing::OpenedArea) {
        Standardmode1->setText(modeCaption(ImageMapDrawing::LineMode));
        return;
    }
    // A Cancel keeps the link typed last; the area is added all the same.
    InputDialog1->Execute();
    mapLines_.append(mapAreaLine(InputDialog1->Text, drawing_.corners()));
    Memo1->appendPlainText(mapLines_.last());
    Standardmode1->setText(modeCaption(ImageMapDrawing::NormalMode));
}

void Timagemap::drawRubber(const MapCorners &c)
{
    // A null image cannot be painted on; rubber_ is null until a picture has been loaded.
    if (rubber_.isNull())
        return;
    QPainter p(&rubber_);
    // Not-copy pen mode draws the inverse of the black pen and of the white hatch.
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
    // The second corner may lie left of or above the first; normalized() swaps the sides so that
    // width and height are not negative.
    p.drawRect(QRect(QPoint(c.x1, c.y1), QPoint(c.x2, c.y2)).normalized());
    rubberView_->update();
}

void Timagemap::Viewcontents1Click()
{
    // The action has toggled itself already: checked now means the text was shown.
    Memo1->setVisible(!Viewcontents1->isChecked());
    // Text and picture lie on the same widget without a layout and overlap, so the text is brought
    // to the front.
    if (Memo1->isVisible())
        Memo1->raise();
}

void Timagemap::Exit1Click()
{
    // Only a failed write keeps the window open; after a Cancel in the file dialog it closes
    // without a saved map.
    if (saveMap() == SaveResult::Failed)
        return;
    // Tells closeEvent() that saving is done, or the file dialog would come up a second time. It
    // is reset so that a later close of the same window saves again.
    exiting_ = true;
    close();
    exiting_ = false;
}

Timagemap::SaveResult Timagemap::saveMap()
{
    const auto answer = runCommonDialog(fileDialogRequest(CommonDialogRequest::SaveFile, this,
                                                          QStringLiteral("Select name for mapfile"),
                                                          QStringLiteral("Mapfile|*.MAP"), QStringLiteral("MAP"),
                                                          mapFile_));
    if (!answer)
        return SaveResult::Cancelled;
    // The name is kept even when the write fails, and goes into the next file dialog request.
    mapFile_ = answer->fileName;
    const QString error = saveTextFile(mapFile_, mapLines_);
    if (!error.isEmpty()) {
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

// exiting_ is tested first, so saveMap() is skipped when Exit1Click() has already run it. A failed
// save refuses the event and the window stays open.
void Timagemap::closeEvent(QCloseEvent *event)
{
    // The close button does what "&Exit" does.
    event->setAccepted(exiting_ || saveMap() != SaveResult::Failed);
}

}  // namespace quillst
