/*
 * Shows four captions with their values in a two-column grid. The labels themselves are the
 * storage: the setters write text into them and the getters read the same text back, so line
 * counts return as strings, and a value that was never set reads as its starting text.
 */
#include "dialogs/info_screen.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace quillst {

TForm29 *Form29 = nullptr;

namespace {

QLabel *label(QWidget *parent, const char *name, const char *text)
{
    auto *l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

TForm29::TForm29(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form29"));
    setWindowTitle(QStringLiteral("Info screen"));
    resize(427, 121);
    Label1 = label(this, "Label1", "Filename");
    Label2 = label(this, "Label2", "Lines in document");
    Label3 = label(this, "Label3", "Backupfiles");
    Label4 = label(this, "Label4", "Lines in undo buffer");
    Label5 = label(this, "Label5", "None");
    Label6 = label(this, "Label6", "None");
    Label7 = label(this, "Label7", "Off");
    Label8 = label(this, "Label8", "None");
    auto *grid = new QGridLayout(this);
    // The two arrays pair up by index, so row 2 puts Label3 beside Label7.
    QLabel *const captions[] = {Label1, Label2, Label3, Label4};
    QLabel *const values[] = {Label5, Label6, Label7, Label8};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(captions[row], row, 0);
        grid->addWidget(values[row], row, 1);
    }
    grid->setColumnStretch(1, 1);
    // Centres the window on the area free of task bars. For a free area of 1920 by 1080 at the
    // origin, the centre (959, 539) less the window's own (213, 60) puts the corner at (746, 479).
    // With no screen the position is left alone.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm29::setFileName(const QString &fileName)
{
    Label5->setText(fileName);
}

void TForm29::setLinesInDocument(int lines)
{
    Label6->setText(QString::number(lines));
}

void TForm29::setLinesInUndoBuffer(int lines)
{
    Label8->setText(QString::number(lines));
}

QString TForm29::fileName() const
{
    return Label5->text();
}

QString TForm29::linesInDocument() const
{
    return Label6->text();
}

QString TForm29::linesInUndoBuffer() const
{
    return Label8->text();
}

}  // namespace quillst
