#pragma once
// Pieces the tag dialogs share, beside the form helpers of dialog_kit.h (the file chooser among them):
// radio groups, gauged bar rows, the class library's "short|long" hints, the resource-type box, and handing lines
// over through the hand-off file.

#include "dialogs/handoff.h"
#include "dialogs/dialog_kit.h"

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QButtonGroup;
class QDialog;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QScrollBar;
class QWidget;

namespace qs {
class TGauge;
}  // namespace qs

namespace quillst {

// A group box of radio buttons, one per item, numbered from 0 in `group`; none is checked.
QGroupBox *radioGroup(const char *name, const QString &title, const QStringList &items, QButtonGroup *group,
                      QWidget *parent);

// A button of the form that calls `slot` when clicked.
template <typename Form>
QPushButton *formButton(Form *form, const char *name, const QString &caption, void (Form::*slot)())
{
    auto *button = named(new QPushButton(caption, form), name);
    QObject::connect(button, &QPushButton::clicked, form, slot);
    return button;
}
// The form's OK and Cancel in a row at the right; OK is the default button.
QHBoxLayout *okCancelRow(QPushButton *ok, QPushButton *cancel);

// A horizontal or vertical scroll bar with the class library's default range 0 to 100, which
// Tab reaches and the keyboard moves.
QScrollBar *positionBar(QWidget *parent, const char *name, Qt::Orientation orientation = Qt::Horizontal);

// A size row: a label with a gauge beside it over a position bar whose position the gauge shows.
struct GaugedBarRow {
    QScrollBar **bar;
    qs::TGauge **gauge;
    const char *barName;
    const char *gaugeName;
    const char *label;
};
// Adds the rows to `grid` from its first row down, two grid rows each, and sets the form's pointers.
void addGaugedBars(QGridLayout *grid, QWidget *parent, std::initializer_list<GaugedBarRow> rows);

// The part of a hint before its bar, the tooltip ("Select a drive |" gives "Select a drive ").
QString shortHint(const QString &hint);
// The part after the bar, or the whole hint when it has none.
QString longHint(const QString &hint);
// Sets the short part as the tooltip and the long part as the status tip.
void setHint(QWidget *control, const QString &hint);

// The resource-type box: the types as items and kResourceTypesText as its text. Choosing an
// item puts that type into `target` (a line edit or an editable combo box) as its whole text.
QComboBox *makeResourceTypeBox(const char *name, QWidget *target, QWidget *parent);

// Writes the lines to the hand-off file under `flag` and closes `form`; a failed write is
// shown in the error box and the form stays open with the flag unset. Returns whether it
// was handed over.
bool handOverAndClose(QDialog *form, PendingFlag flag, const QStringList &lines);

}  // namespace quillst
