#pragma once
// Pieces the tag dialogs share beside the dialog kit (dialog_kit.h): gauged bar rows, the resource-type box,
// and handing lines over through the hand-off file.

#include "dialogs/handoff.h"
#include "dialogs/dialog_kit.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

class QDialog;
class QComboBox;
class QGridLayout;
class QScrollBar;
class QWidget;

namespace qs {
class TGauge;
}  // namespace qs

namespace quillst {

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

// The resource-type box: the types as items and kResourceTypesText as its text. Choosing an
// item puts that type into `target` (a line edit or an editable combo box) as its whole text.
QComboBox *makeResourceTypeBox(const char *name, QWidget *target, QWidget *parent);

// Writes the lines to the hand-off file under `flag` and closes `form`; a failed write is
// shown in the error box and the form stays open with the flag unset. Returns whether it
// was handed over.
bool handOverAndClose(QDialog *form, PendingFlag flag, const QStringList &lines);

}  // namespace quillst
