#pragma once
// TForm9, "Design body ": a background picture and five colours make the page's BODY line,
// handed over through the hand-off file and PendingBody (the editor puts it in place of the
// page's BODY line).

#include "components/colour_helpers.h"
#include "dialogs/body_dialog_html.h"

#include <QDialog>
#include <QString>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QFrame;

namespace quillst {

class TForm9 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 5;  // background, foreground, link, visited link, current link

    explicit TForm9(QWidget *parent = nullptr);

    BodyTagValues values() const;
    // A row's colour text: six hexadecimal digits, or empty while it has not been chosen.
    QString colourText(int row) const { return colourTexts_[row]; }

    QLineEdit *Edit1;  // "Background image"; two clicks open a file
    QFrame *Panel1;  // the "Background color" sample
    QFrame *Panel2;  // the "Foreground color" sample
    QFrame *Panel3;  // the "Linkcolor" sample
    QFrame *Panel4;  // the "Visited link" sample
    QFrame *Panel5;  // the "Current link" sample
    QPushButton *Button1;  // "Click here to choose color" for "Background color"
    QPushButton *Button2;  // the same for "Foreground color"
    QPushButton *Button3;  // the same for "Linkcolor"
    QPushButton *Button4;  // the same for "Visited link"
    QPushButton *Button5;  // the same for "Current link"
    QGroupBox *RadioGroup1;  // "Microsoft extension": "Use watermark feature"
    QPushButton *BitBtn1;  // "OK"
    QPushButton *BitBtn2;  // "Cancel"

public slots:
    void Edit1DblClick();
    // Shows row's colour dialog (Button1Click ... Button5Click and the panels' clicks).
    void chooseColour(int row);
    void BitBtn1Click();
    void BitBtn2Click();
    void FormActivate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void clearColourTexts();

    QFrame *panels_[kRows];
    QString colourTexts_[kRows];
    qs::TColor dialogColours_[kRows] = {qs::clBlack, qs::clBlack, qs::clBlack, qs::clBlack, qs::clBlack};
    QString openFileName_;  // OpenDialog1's file name
    QButtonGroup *watermark_;
};

extern TForm9 *Form9;

}  // namespace quillst
