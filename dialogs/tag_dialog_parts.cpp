#include "dialogs/tag_dialog_parts.h"

#include "components/message_dialog.h"
#include "dialogs/url_list_file.h"
#include "platform/widgets/gauge.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QScrollBar>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillst {

namespace {

// A scroll bar that Tab reaches and the keyboard moves, showing when it has the focus (Qt's
// own draw no sign of it). Qt's bars, made to scroll with the wheel, take Left as a step
// towards the end and Right as one back; on a horizontal bar Left goes to the start.
class PositionBar : public QScrollBar {
public:
    PositionBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
        if (plain && orientation() == Qt::Horizontal &&
            (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
            triggerAction(event->key() == Qt::Key_Left ? SliderSingleStepSub : SliderSingleStepAdd);
            return;
        }
        QScrollBar::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent *event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        option.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

}  // namespace

QGroupBox *radioGroup(const char *name, const QString &title, const QStringList &items, QButtonGroup *group,
                      QWidget *parent)
{
    auto *box = named(new QGroupBox(title, parent), name);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    return box;
}

QHBoxLayout *okCancelRow(QPushButton *ok, QPushButton *cancel)
{
    ok->setDefault(true);
    return buttonRow({ok, cancel});
}

QScrollBar *positionBar(QWidget *parent, const char *name, Qt::Orientation orientation)
{
    // A tab stop that takes the keys: arrows a small step, Page Up and Down a large one,
    // Home and End the ends.
    QScrollBar *bar = named(new PositionBar(orientation, parent), name);
    bar->setRange(0, 100);
    return bar;
}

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

QString shortHint(const QString &hint) { return hint.section(u'|', 0, 0); }

QString longHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void setHint(QWidget *control, const QString &hint)
{
    control->setToolTip(shortHint(hint));
    control->setStatusTip(longHint(hint));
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
