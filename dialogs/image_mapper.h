#pragma once
// Timagemap, "IMAGE MAPPER (quillstead)": areas drawn with two clicks on a bitmap, each given
// a link, collected as the lines of a map file that "&Exit" saves (Cancel leaves without one). Every activation asks for a
// picture again and starts a new map.

#include "dialogs/image_mapper_logic.h"

#include <QImage>
#include <QMainWindow>
#include <QStringList>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace qs {
class TFxImage;
class TInputDialog;
}  // namespace qs

namespace quillst {

class Timagemap : public QMainWindow {
    Q_OBJECT
public:
    explicit Timagemap(QWidget *parent = nullptr);

    qs::TFxImage *Image1;         // the picture, effect 8, cross cursor
    QPlainTextEdit *Memo1;        // the map text, hidden at start
    qs::TInputDialog *InputDialog1;  // "External link dialog"
    QAction *Exit1;               // "&Exit"
    QAction *xx1;                 // mouse X
    QAction *yy1;                 // mouse Y
    QAction *Standardmode1;       // shows the mode
    QMenu *Mapfilecontents1;      // "Mapfile contents"
    QAction *Viewcontents1;       // "View contents", checked while the map text is hidden

    const ImageMapDrawing &drawing() const { return drawing_; }
    // The map text's lines, as "&Exit" writes them.
    const QStringList &mapLines() const { return mapLines_; }
    // What the rubber rectangles have drawn over the picture so far.
    const QImage &rubberLayer() const { return rubber_; }

public slots:
    void FormActivate();
    void Image1MouseMove(Qt::KeyboardModifiers shift, QPoint at);
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
    void Image1Click();
    void Viewcontents1Click();
    void Exit1Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void drawRubber(const MapCorners &corners);
    // Asks for the map file's name and writes the map there. Cancel leaves without a file; a
    // file that cannot be written keeps the mapper open for another name.
    enum class SaveResult { Saved, Cancelled, Failed };
    SaveResult saveMap();

    ImageMapDrawing drawing_;
    QStringList mapLines_;
    QImage rubber_;
    QWidget *rubberView_;
    QString pictureFile_;  // the open dialog keeps its last value
    QString mapFile_;      // so does the save dialog
    bool exiting_ = false;
};

extern Timagemap *imagemap;

}  // namespace quillst
