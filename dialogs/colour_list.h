#pragma once
// TForm27, the colour list: a click on a colour name puts a FONT tag in that colour on the
// clipboard under PendingFontColor and closes the list.

#include <QDialog>

class QListWidget;

namespace quillst {

class TForm27 : public QDialog {
    Q_OBJECT
public:
    explicit TForm27(QWidget *parent = nullptr);

    QListWidget *ListBox1;  // the 18 colour names (silver)

public slots:
    void ListBox1Click();
};

extern TForm27 *Form27;

}  // namespace quillst
