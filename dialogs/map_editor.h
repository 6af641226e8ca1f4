#pragma once
// TForm41, "Map editor": a map file shown as plain text, edited and saved back. Every
// activation asks for a file; saving is possible once a file has been loaded.

#include "platform/text_codec.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace quillst {

class TForm41 : public QDialog {
    Q_OBJECT
public:
    explicit TForm41(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1;  // the map file's lines
    QPushButton *Button1;  // "Save file"
    QPushButton *BitBtn1;  // Cancel
    QPushButton *Button2;  // "Load file"

    bool savingEnabled() const { return savingEnabled_; }
    // The file the open dialog chose last, which "Save file" writes.
    QString fileName() const { return fileName_; }

public slots:
    void FormActivate();
    void Button1Click();
    void BitBtn1Click();
    void Button2Click();

private:
    QString fileName_;  // the open dialog keeps its last value
    qs::TextFormat format_;
    bool savingEnabled_ = false;
};

extern TForm41 *Form41;

}  // namespace quillst
