#include "dialogs/dialog_kit.h"

#include "components/message_dialog.h"
#include "platform/widgets/file_system_controls.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFileInfo>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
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

void setUpDialog(QDialog *form, const char *name, const QString &caption)
{
    form->setObjectName(QLatin1String(name));
    form->setWindowTitle(caption);
    form->setWindowFlags(form->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void setUpDialogFrame(QDialog *form, const char *name, const QString &caption)
{
    setUpDialog(form, name, caption);
    form->setFont(QFont(QStringLiteral("System")));
}

QFormLayout *fieldRows(std::initializer_list<std::pair<QString, QWidget *>> rows)
{
    auto *layout = new QFormLayout;
    for (const auto &[label, field] : rows)
        layout->addRow(label, field);
    return layout;
}

QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

QHBoxLayout *okCancelRow(QPushButton *ok, QPushButton *cancel)
{
    ok->setDefault(true);
    return buttonRow({ok, cancel});
}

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

QScrollBar *positionBar(QWidget *parent, const char *name, Qt::Orientation orientation)
{
    // A tab stop that takes the keys: arrows a small step, Page Up and Down a large one,
    // Home and End the ends.
    QScrollBar *bar = named(new PositionBar(orientation, parent), name);
    bar->setRange(0, 100);
    return bar;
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

FileChooser makeFileChooser(QWidget *parent, int number, const QString &mask, const QString &filter)
{
    const QByteArray n = QByteArray::number(number);
    FileChooser c;
    c.drive = named(new qs::TDriveComboBox(parent), ("DriveComboBox" + n).constData());
    c.directories = named(new qs::TDirectoryListBox(parent), ("DirectoryListBox" + n).constData());
    c.files = named(new qs::TFileListBox(parent, mask), ("FileListBox" + n).constData());
    c.drive->setDirList(c.directories);
    c.directories->setFileList(c.files);
    if (!filter.isEmpty()) {
        c.filter = named(new qs::TFilterComboBox(parent), ("FilterComboBox" + n).constData());
        c.filter->setFilter(filter);
        c.filter->setFileList(c.files);
    }
    return c;
}

QString chosenFileName(const qs::TFileListBox *list)
{
    const QString chosen = list->FileName();
    return chosen.isEmpty() ? QString() : QFileInfo(chosen).fileName();
}

void closeUnlessError(QDialog *form, const QString &error)
{
    if (!error.isEmpty()) {
        qs::MessageDlg(form, error, qs::mtError, qs::mbOK);
        return;
    }
    form->close();
}

}  // namespace quillst
