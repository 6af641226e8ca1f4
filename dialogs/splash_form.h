#pragma once
// TForm14: the borderless window shown while the editor creates its forms.

#include <QWidget>

class QLabel;

namespace qs {
class TPanel;
}

namespace quillst {

class TForm14 : public QWidget {
    Q_OBJECT
public:
    explicit TForm14(QWidget *parent = nullptr);

    qs::TPanel *Panel1 = nullptr;  // the lowered frame
    QLabel *Image1 = nullptr;  // the splash picture
    QLabel *Label1 = nullptr;  // "Version " and the program version

private:
    void FormCreate();
};

// The splash of the running start-up; null before and after it.
extern TForm14 *Form14;

}  // namespace quillst
