#pragma once
// "Special" > "Image mapper" and SpeedButton10: the main window's warning MessageDialog2
// that the mapper reads bitmaps only, then the mapper itself, every time.

#include <QObject>

namespace qs {
class TMessageDialog;
}

namespace quillst {

class TForm1;

class ImageMapperCommand : public QObject {
    Q_OBJECT
public:
    // Connects the window's "Image mapper" item and SpeedButton10; owned by the window.
    explicit ImageMapperCommand(TForm1 *window);

    qs::TMessageDialog *MessageDialog2;  // the "only supports BMP files" warning

    void Imagemapper1Click();
};

ImageMapperCommand *installImageMapperCommand(TForm1 *window);

}  // namespace quillst
