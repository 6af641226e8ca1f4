/*
 * Lays out a find or replace dialog from one constructor and hands its state to whoever listens to
 * its signals. The mode decides which widgets exist: in find mode the replace field and the two
 * replace buttons stay null. Find Next, Replace and Replace All only emit signals, and the
 * receiver then reads the fields through FindText, ReplaceText and options. Those values are read
 * live from the widgets, so they reflect the moment of the call.
 */
#include "editor/find_replace_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillst {

namespace {

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

TFindReplaceDialog::TFindReplaceDialog(Mode mode, QWidget *parent) : QDialog(parent)
{
    const bool replacing = mode == ReplaceMode;
    setObjectName(replacing ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    setWindowTitle(replacing ? QStringLiteral("Replace") : QStringLiteral("Find"));
    // Being modeless lets the user go on editing the page while the dialog is open.
    setModal(false);

    auto *fields = new QGridLayout;
    FindEdit = named(new QLineEdit(this), "FindEdit");
    auto *findLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
    // The buddy makes the label's shortcut, Alt+N, move the focus to the edit field.
    findLabel->setBuddy(FindEdit);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(FindEdit, 0, 1);
    if (replacing) {
        ReplaceEdit = named(new QLineEdit(this), "ReplaceEdit");
        auto *replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
        replaceLabel->setBuddy(ReplaceEdit);
        fields->addWidget(replaceLabel, 1, 0);
        fields->addWidget(ReplaceEdit, 1, 1);
    }
    MatchCaseBox = named(new QCheckBox(QStringLiteral("Match &case"), this), "MatchCaseBox");
    WholeWordBox = named(new QCheckBox(QStringLiteral("Match &whole word only"), this), "WholeWordBox");
    auto *direction = new QGroupBox(QStringLiteral("Direction"), this);
    // Both radio buttons have the group box as parent, which makes Qt treat them as exclusive:
    // checking one clears the other. With different parents both could be on at once.
    UpButton = named(new QRadioButton(QStringLiteral("&Up"), direction), "UpButton");
    DownButton = named(new QRadioButton(QStringLiteral("&Down"), direction), "DownButton");
    DownButton->setChecked(true);
    auto *directionRow = new QHBoxLayout(direction);
    directionRow->addWidget(UpButton);
    directionRow->addWidget(DownButton);
    auto *optionRow = new QHBoxLayout;
    auto *boxes = new QVBoxLayout;
    boxes->addWidget(WholeWordBox);
    boxes->addWidget(MatchCaseBox);
    optionRow->addLayout(boxes);
    optionRow->addWidget(direction);

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(optionRow);
    auto *buttons = new QVBoxLayout;
    FindNextButton = named(new QPushButton(QStringLiteral("&Find Next"), this), "FindNextButton");
    // Enter in a text field then presses Find Next.
    FindNextButton->setDefault(true);
    buttons->addWidget(FindNextButton);
    if (replacing) {
        ReplaceButton = named(new QPushButton(QStringLiteral("&Replace"), this), "ReplaceButton");
        ReplaceAllButton = named(new QPushButton(QStringLiteral("Replace &All"), this), "ReplaceAllButton");
        buttons->addWidget(ReplaceButton);
        buttons->addWidget(ReplaceAllButton);
        // The button's clicked signal carries its checked state. The lambdas drop that and pass a
        // fixed value instead, which tells a single replacement from Replace All.
        connect(ReplaceButton, &QPushButton::clicked, this, [this] { emit replace(false); });
        connect(ReplaceAllButton, &QPushButton::clicked, this, [this] { emit replace(true); });
    }
    CancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton");
    buttons->addWidget(CancelButton);
    // The stretch takes up spare height, keeping the buttons together at the top.
    buttons->addStretch();
    // Given the dialog as parent, this row becomes its main layout. The layouts made without a
    // parent get their owner when they are added to another one, so each has to end up inside this
    // row.
    auto *row = new QHBoxLayout(this);
    row->addLayout(left, 1);
    row->addLayout(buttons);

    connect(FindNextButton, &QPushButton::clicked, this, &TFindReplaceDialog::findNext);
    // Closing only hides the dialog, as it is not set to delete itself. The texts and options are
    // still there the next time it is shown.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
}

QString TFindReplaceDialog::FindText() const
{
    return FindEdit->text();
}

QString TFindReplaceDialog::ReplaceText() const
{
    // In find mode there is no such field, and the result is the same empty string that an empty
    // field gives.
    return ReplaceEdit ? ReplaceEdit->text() : QString();
}

FindOptions TFindReplaceDialog::options() const
{
    // The Up button need not be asked, since it is the opposite of Down. The designated
    // initialisers must follow the order in which FindOptions declares its fields.
    return {.down = DownButton->isChecked(), .matchCase = MatchCaseBox->isChecked(),
            .wholeWord = WholeWordBox->isChecked()};
}

void TFindReplaceDialog::execute()
{
    // show does nothing for a dialog that is already visible, so one lying behind other windows
    // needs raise and activateWindow as well.
    show();
    raise();
    activateWindow();
    FindEdit->setFocus();
    // With the old text selected, typing replaces it at once, while Enter searches for it again.
    FindEdit->selectAll();
}

}  // namespace quillst
