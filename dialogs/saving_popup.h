#pragma once
// TForm26, the borderless "saving" notice: a centred label between two frame animations.
// The file commands fill the label and start and stop the animations; Timer4 closes it.

#include <QWidget>

class QLabel;

namespace qs {
class TAnimated;
}

namespace quillst {

class TForm26 : public QWidget {
    Q_OBJECT
public:
    explicit TForm26(QWidget *parent = nullptr);

    QLabel *label1 = nullptr;  // "Saving : " and the file's name
    qs::TAnimated *Animated1 = nullptr;  // 8 frames, 20 ms
    qs::TAnimated *Animated2 = nullptr;  // 8 frames, 10 ms

    // Shows the notice centred on the screen with the text and both animations playing; not
    // while a modal box is open, nor once one opens, since it would stand over its buttons.
    void showSaving(const QString &text);
    // Stops both animations and closes the notice.
    void closeSaving();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern TForm26 *Form26;

}  // namespace quillst
