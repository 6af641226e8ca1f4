#pragma once
// TTipDialog: the tip of the day. A modal box with a header, one tip in a framed box, and
// buttons for the next tip and for closing. Each run starts at the tip after the one the
// last run ended on, so repeated runs walk through the list.

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;

namespace quillst {

class TTipDialog : public QDialog {
    Q_OBJECT
public:
    explicit TTipDialog(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setHeader(const QString &header);
    void setHelpCaption(const QString &caption);
    void setTips(const QStringList &tips);
    QStringList tips() const { return tips_; }

    // The tip on show (or the one the next run shows first); -1 without tips.
    int currentTip() const { return tips_.isEmpty() ? -1 : current_; }
    QString currentTipText() const;

    // Shows the dialog modally at the next tip; returns when it is closed.
    void Execute();

public slots:
    void nextTip();

private:
    void showCurrent();

    QLabel *header_ = nullptr;
    QGroupBox *frame_ = nullptr;
    QLabel *text_ = nullptr;
    QStringList tips_;
    int current_ = 0;
    bool shownOnce_ = false;
};

}  // namespace quillst
