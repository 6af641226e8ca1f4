/*
 * Lays out a fixed-size window of captions and values and fills the values from the system
 * information. The constructor leaves the value labels empty; FormActivate, given to
 * FormActivation::watch as its callback, takes one WinStatusValues and copies it into them. The
 * widgets are children of the blotter and not of the dialog, so its blue field lies behind all the
 * text.
 */
#include "dialogs/win_status.h"

#include "components/drag_blotter.h"
#include "dialogs/about_form_parts.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/win_status_text.h"
#include "platform/activation.h"
#include "platform/sys_info.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

Twinstatus *winstatus = nullptr;

namespace {

// Light text that reads on the blotter's blue field.
QLabel *fieldLabel(QWidget *parent, const char *name, const QString &text = QString())
{
    QLabel *label = named(new QLabel(text, parent), name);
    // palette() gives a const reference, so a copy is changed and set again; the other colours of
    // the label stay as they were.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    return label;
}

}  // namespace

// Without a frame there is no title bar and no close box; the OK button, or the Escape key that
// QDialog handles, closes the window.
Twinstatus::Twinstatus(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("winstatus"));
    setWindowTitle(QStringLiteral("winstatus"));

    meiDragBlotter1 = named(new qs::TmeiDragBlotter(this), "meiDragBlotter1");
    meiDragBlotter1->setBorderWidth(8);
    meiDragBlotter1->setColor(qs::clBlue);
    meiDragBlotter1->MoveWho = qs::TWhoToMove::mwNone;
    auto *fill = new QVBoxLayout(this);
    // With no margins the blotter covers the whole dialog.
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(meiDragBlotter1);

    Image1 = named(new QLabel(meiDragBlotter1), "Image1");
    Image1->setPixmap(statusPicture());
    Label1 = fieldLabel(meiDragBlotter1, "Label1", QStringLiteral("Windows owner "));
    Label2 = fieldLabel(meiDragBlotter1, "Label2", QStringLiteral("Dosversion"));
    Label3 = fieldLabel(meiDragBlotter1, "Label3", QStringLiteral("Windows version"));
    Label4 = fieldLabel(meiDragBlotter1, "Label4", QStringLiteral("Free gdi resources"));
    Label5 = fieldLabel(meiDragBlotter1, "Label5", QStringLiteral("Free user resources"));
    Label6 = fieldLabel(meiDragBlotter1, "Label6", QStringLiteral("Free memory"));
    OwnerCompany = fieldLabel(meiDragBlotter1, "OwnerCompany");
    OwnerName = fieldLabel(meiDragBlotter1, "OwnerName");
    DosVersion = fieldLabel(meiDragBlotter1, "DosVersion");
    WinVersion = fieldLabel(meiDragBlotter1, "WinVersion");
    FreeGdi = fieldLabel(meiDragBlotter1, "FreeGdi");
    FreeUser = fieldLabel(meiDragBlotter1, "FreeUser");
    FreeMemory = fieldLabel(meiDragBlotter1, "FreeMemory");
    BitBtn1 = named(new QPushButton(QStringLiteral("OK"), meiDragBlotter1), "BitBtn1");
    connect(BitBtn1, &QPushButton::clicked, this, &Twinstatus::BitBtn1Click);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    int row = 0;
    // One pair for each grid row. The user name has no caption of its own and stands in row 1
    // under the company, which is in row 0 beside "Windows owner ". The null pointer is cast to
    // QLabel * because every pair in the list must have the same type.
    for (auto [caption, value] : {std::pair{Label1, OwnerCompany}, std::pair{(QLabel *)nullptr, OwnerName},
                                  std::pair{Label2, DosVersion}, std::pair{Label3, WinVersion},
                                  std::pair{Label4, FreeGdi}, std::pair{Label5, FreeUser},
                                  std::pair{Label6, FreeMemory}}) {
        if (caption)
            grid->addWidget(caption, row, 0);
        // The value is placed and the row counted even without a caption, so later captions stay
        // beside their own values.
        grid->addWidget(value, row, 1);
        ++row;
    }
    auto *inside = new QVBoxLayout(meiDragBlotter1);
    inside->setContentsMargins(6, 6, 6, 6);  // within the blotter's border width
    inside->addWidget(Image1, 0, Qt::AlignLeft);
    inside->addLayout(grid);
    // Takes up the spare height, which keeps the OK button at the bottom edge.
    inside->addStretch();
    inside->addWidget(BitBtn1, 0, Qt::AlignHCenter);

    setFixedSize(320, 260);
    // Follows setFixedSize, so the window already has its final size when it is centred.
    centreOnScreen(this);
    // Comes last because FormActivate writes to the value labels, which must all exist before it
    // can run.
    qs::FormActivation::watch(this, [this] { FormActivate(); });
}

void Twinstatus::FormActivate()
{
    // All seven texts are taken in one call, before the first label changes.
    const WinStatusValues v = winStatusValues(qs::SysInfo::instance());
    OwnerCompany->setText(v.company);
    OwnerName->setText(v.userName);
    DosVersion->setText(v.dosVersion);
    WinVersion->setText(v.winVersion);
    FreeGdi->setText(v.freeGdi);
    FreeUser->setText(v.freeUser);
    FreeMemory->setText(v.freeMemory);
}

void Twinstatus::BitBtn1Click() { close(); }

}  // namespace quillst
