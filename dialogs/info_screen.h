#pragma once
// TForm29, the info screen: the active page's file name, its line count, the backup switch
// and the size of the undo buffer. The editor core writes the values; nothing here reads them.

#include <QDialog>

class QLabel;

namespace quillst {

class TForm29 : public QDialog {
    Q_OBJECT
public:
    explicit TForm29(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;  // "Filename"
    QLabel *Label2 = nullptr;  // "Lines in document"
    QLabel *Label3 = nullptr;  // "Backupfiles"
    QLabel *Label4 = nullptr;  // "Lines in undo buffer"
    QLabel *Label5 = nullptr;  // file name value
    QLabel *Label6 = nullptr;  // lines in document value
    QLabel *Label7 = nullptr;  // backup value ("Off", never changed)
    QLabel *Label8 = nullptr;  // lines in undo buffer value

    void setFileName(const QString &fileName);
    void setLinesInDocument(int lines);
    void setLinesInUndoBuffer(int lines);
    QString fileName() const;
    QString linesInDocument() const;
    QString linesInUndoBuffer() const;
};

extern TForm29 *Form29;

}  // namespace quillst
