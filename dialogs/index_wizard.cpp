/*
 * Builds a small home page in two steps that share one window and one hidden memo. Leaving step 1
 * puts the head of the page into Memo1 and swaps Panel2 for Panel3; saving adds the closing lines
 * and writes the result through SaveDialog1. Both halves are made from values(), read afresh each
 * time, and the step 1 fields are out of reach in between, so the halves agree. Closing the window
 * puts the panels back for the next run.
 */
#include "dialogs/index_wizard.h"

#include "components/meter.h"
#include "components/tab_moves_on.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/dialog_kit.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace quillst {

Tindexwizard *indexwizard = nullptr;

namespace {

// The wizard's picture: a page with a few lines of text on a blue ground.
QPixmap wizardPicture()
{
    QPixmap picture(96, 160);
    picture.fill(QColor(0, 0, 128));
    QPainter p(&picture);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(18, 30, 60, 80);
    // Six lines of text, at y 44, 54 and so on to 94, inside the page that spans y 30 to 110.
    p.setPen(QColor(0, 0, 128));
    for (int y = 44; y < 104; y += 10)
        p.drawLine(26, y, 70, y);
    return picture;
}

}  // namespace

Tindexwizard::Tindexwizard(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "indexwizard", QStringLiteral("Index page wizard"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no title-bar buttons

    Image1 = named(new QLabel(this), "Image1");
    Image1->setPixmap(wizardPicture());
    Image1->setScaledContents(true);

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->hide();

    Panel2 = named(new QWidget(this), "Panel2");
    Edit1 = named(new QLineEdit(Panel2), "Edit1");
    Edit2 = named(new QLineEdit(Panel2), "Edit2");
    Edit3 = named(new QLineEdit(Panel2), "Edit3");
    Edit4 = named(new QLineEdit(Panel2), "Edit4");
    Browse = formButton(this, "Browse", QStringLiteral("Browse"), &Tindexwizard::BrowseClick);
    NextPage = formButton(this, "NextPage", QStringLiteral("&Next page"), &Tindexwizard::NextPageClick);
    NextPage->setDefault(true);  // Enter in a field goes on, not to the picture chooser beside it
    auto *background = new QHBoxLayout;
    background->addWidget(Edit4);
    background->addWidget(Browse);
    auto *step1 = fieldRows({{QStringLiteral("Pagename"), Edit1},
                             {QStringLiteral("Your name"), Edit2},
                             {QStringLiteral("Email adress"), Edit3}});
    step1->addRow(QStringLiteral("Background image"), background);
    step1->addRow(buttonRow({NextPage}));
    // Installing the layout makes Panel2 the parent of every widget in it, Browse and NextPage
    // included, so hiding the panel hides the whole step.
    Panel2->setLayout(step1);

    Panel3 = named(new QWidget(this), "Panel3");
    includeEmail_ = new QButtonGroup(this);
    RadioGroup1 = radioGroup("RadioGroup1", QStringLiteral("Include email"),
                             {QStringLiteral("Include email adress"), QStringLiteral("Exclude email adress")},
                             includeEmail_, Panel3);
    includeEmail_->button(0)->setChecked(true);
    NeatoMeter1 = named(new qs::TNeatoMeter(Panel3), "NeatoMeter1");
    NeatoMeter1->setCaption(QStringLiteral("  "));
    NeatoMeter1->setTotal(100);
    NeatoMeter1->setMinimumHeight(20);
    NeatoMeter1->hide();
    SavePage = formButton(this, "SavePage", QStringLiteral("&Save page"), &Tindexwizard::SavePageClick);
    auto *step2 = new QVBoxLayout(Panel3);
    step2->addWidget(RadioGroup1);
    step2->addWidget(NeatoMeter1);
    step2->addStretch();
    step2->addLayout(buttonRow({SavePage}));

    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &Tindexwizard::BitBtn2Click);

    SaveDialog1 = {QStringLiteral("Save index page"), QStringLiteral("HTML file|*.HTM"), QStringLiteral("HTM"),
                   QStringLiteral("INDEX.HTM")};

    auto *left = new QVBoxLayout;
    left->addWidget(Image1, 1);
    left->addWidget(BitBtn2);
    // Step 2 lies exactly over step 1.
    auto *steps = new QStackedLayout;
    // StackAll keeps the layout from hiding the page that is not current, so the panels' own
    // hide() and show() calls decide which step is seen.
    steps->setStackingMode(QStackedLayout::StackAll);
    steps->addWidget(Panel2);
    steps->addWidget(Panel3);
    Panel3->hide();
    Panel2->show();
    auto *top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(steps, 1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    qs::tabMovesOn(this);
}

IndexPageValues Tindexwizard::values() const
{
    IndexPageValues v;
    v.pageName = Edit1->text();
    v.yourName = Edit2->text();
    v.email = Edit3->text();
    v.backgroundImage = Edit4->text();
    // Only id 1, the exclude button, leaves the address out; the -1 that checkedId() gives when
    // nothing is checked would count as include.
    v.includeEmail = includeEmail_->checkedId() != 1;
    return v;
}

// The field receives the bare name, so a choice of /art/SKY.GIF shows as SKY.GIF and the page
// refers to the picture without a directory.
void Tindexwizard::BrowseClick()
{
    openRememberedFile(this, QStringLiteral("Background image"), QStringLiteral("GIF files|*.GIF|JPG files|*.JPG"),
                       QStringLiteral("GIF"), openDialogFile_);
    // After a Cancel the field gets the file chosen last in this dialog (none before the first).
    Edit4->setText(openDialogFile_.isEmpty() ? QString() : QFileInfo(openDialogFile_).fileName());
}

void Tindexwizard::NextPageClick()
{
    // Replaces the whole memo text, so a page left over from an earlier run, closing lines
    // included, cannot end up in the new one.
    Memo1->setPlainText(indexPageHead(values()).join(QLatin1Char('\n')));
    Panel2->hide();
    Panel3->show();
}

void Tindexwizard::SavePageClick()
{
    // The closing lines join the page text only once the page is saved, so a failed or
    // cancelled save followed by another try writes them once.
    const QStringList page = memoLines(Memo1) + indexPageClosing(values());
    if (savePageThroughDialog(this, SaveDialog1, page) != PageSaveResult::Saved)
        return;  // step 2 stays open for another try
    Memo1->setPlainText(page.join(QLatin1Char('\n')));
    // The memo now holds the closing lines too, and another save would add them a second time, so
    // step 2 is locked until reject() opens it again. BitBtn2 lies outside the panel and stays
    // usable.
    Panel3->setEnabled(false);
    SavePage->setEnabled(false);
    NeatoMeter1->show();
    // The file is already written at this point; the loop runs the meter up to its total of 100
    // and measures no work.
    for (int done = 1; done <= 100; ++done)
        NeatoMeter1->setCompleted(done);
    NeatoMeter1->hide();
    BitBtn2->setText(QStringLiteral("&back to quillstead"));
}

// For a visible dialog, QDialog's close event calls reject(), so the button takes the same path as
// Escape and the reset there is not repeated here.
void Tindexwizard::BitBtn2Click() { close(); }

void Tindexwizard::reject()
{
    // However the window is closed (Cancel, Escape), the next run starts at step 1.
    Panel2->show();
    Panel3->hide();
    // Both calls are needed: SavePage was disabled by a call of its own, and enabling its parent
    // panel alone would leave it disabled.
    Panel3->setEnabled(true);
    SavePage->setEnabled(true);
    QDialog::reject();
}

}  // namespace quillst
