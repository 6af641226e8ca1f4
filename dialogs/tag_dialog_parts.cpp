#include "dialogs/tag_dialog_parts.h"

#include "dialogs/url_list_file.h"
#include "platform/widgets/gauge.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>

namespace quillst {

void addGaugedBars(QGridLayout *grid, QWidget *parent, std::initializer_list<GaugedBarRow> rows)
{
    int r = 0;
    for (const GaugedBarRow &row : rows) {
        auto *bar = positionBar(parent, row.barName, Qt::Horizontal);
        auto *gauge = named(new qs::TGauge(parent), row.gaugeName);
        QObject::connect(bar, &QScrollBar::valueChanged, gauge,
                         [gauge](int position) { gauge->setProgress(position); });
        grid->addWidget(new QLabel(QLatin1String(row.label), parent), r, 0);
        grid->addWidget(gauge, r, 1);
        grid->addWidget(bar, r + 1, 0, 1, 2);
        *row.bar = bar;
        *row.gauge = gauge;
        r += 2;
    }
}

QComboBox *makeResourceTypeBox(const char *name, QWidget *target, QWidget *parent)
{
    auto *box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->addItems(resourceTypes());
    box->setCurrentIndex(-1);
    box->setEditText(kResourceTypesText);
    box->setInsertPolicy(QComboBox::NoInsert);  // typing a text of its own changes nothing
    QObject::connect(box, &QComboBox::activated, target, [box, target](int index) {
        const QString type = box->itemText(index);
        if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->setText(type);
        else if (auto *combo = qobject_cast<QComboBox *>(target))
            combo->setEditText(type);
    });
    return box;
}

bool handOverAndClose(QDialog *form, PendingFlag flag, const QStringList &lines)
{
    const QString error = Handoff::handOverFile(flag, lines);
    closeUnlessError(form, error);
    return error.isEmpty();
}

}  // namespace quillst
