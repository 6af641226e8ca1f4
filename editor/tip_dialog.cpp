/*
 * Builds the tip box and steps through its list of tips. The position and the mark that a run has
 * taken place live in the object, so the same dialog must be kept between runs for the walk to go
 * on. Both the button and Execute move forward through nextTip, and the label is filled from the
 * current position.
 */
#include "editor/tip_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace quillst {

TTipDialog::TTipDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LMDTipDlg1"));
    setModal(true);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("TipIcon"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("TipHeader"));
    QFont big = header_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    header_->setFont(big);

    frame_ = new QGroupBox(this);
    frame_->setObjectName(QStringLiteral("TipFrame"));
    text_ = new QLabel(frame_);
    text_->setObjectName(QStringLiteral("TipText"));
    text_->setWordWrap(true);
    // Without this the label would guess the format, and a tip that mentions tags could be drawn
    // as rich text.
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setMinimumSize(320, 80);
    auto *frameLayout = new QVBoxLayout(frame_);
    frameLayout->addWidget(text_);

    auto *next = new QPushButton(QStringLiteral("&Next tip"), this);
    next->setObjectName(QStringLiteral("NextTipButton"));
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    // Enter closes the box rather than moving to the next tip.
    close->setDefault(true);
    connect(next, &QPushButton::clicked, this, &TTipDialog::nextTip);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(header_, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(next);
    buttons->addWidget(close);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(frame_, 1);
    column->addLayout(buttons);
}

void TTipDialog::setTitle(const QString &title)
{
    setWindowTitle(title);
}

void TTipDialog::setHeader(const QString &header)
{
    header_->setText(header);
}

void TTipDialog::setHelpCaption(const QString &caption)
{
    frame_->setTitle(caption);
}

// Starts the walk over: the next run shows the first tip of the new list, even if the dialog has
// run before.
void TTipDialog::setTips(const QStringList &tips)
{
    tips_ = tips;
    current_ = 0;
    shownOnce_ = false;
    showCurrent();
}

QString TTipDialog::currentTipText() const
{
    return tips_.isEmpty() ? QString() : tips_.at(current_);
}

void TTipDialog::nextTip()
{
    if (tips_.isEmpty())
        return;
    // Wraps at the end: with three tips, 2 is followed by 0. The empty list has returned above,
    // since a remainder by 0 is undefined.
    current_ = (current_ + 1) % int(tips_.size());
    showCurrent();
}

// With three tips, a first run that shows tip 0 and is closed after one click on the next button
// ends on 1, so the second run opens on 2.
void TTipDialog::Execute()
{
    // The first run shows the first tip; every later run goes on from where the last ended.
    if (shownOnce_)
        nextTip();
    // Set before exec(), which returns only when the box is closed.
    shownOnce_ = true;
    showCurrent();
    exec();
}

void TTipDialog::showCurrent()
{
    text_->setText(currentTipText());
}

}  // namespace quillst
