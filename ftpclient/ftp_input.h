// TInputForm: the FTP client's one-line input dialog. Each use sets its caption, the prompt and
// the input, then shows it modally.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qvftp {

class TInputForm : public QDialog {
    Q_OBJECT
public:
    explicit TInputForm(QWidget *parent = nullptr);

    QLabel *Prompt;
    QLineEdit *Input;
    QPushButton *Button1;  // "&Ok"
    QPushButton *Button2;  // "&Cancel"
};

}  // namespace qvftp
