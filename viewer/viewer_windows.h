// The editor's three windows over an HTML viewer: the document preview TForm7, the help window
// TForm8 and the information window TForm16. Pictures always show as their placeholders.
#pragma once

#include "viewer/html_viewer.h"

#include <QDialog>
#include <QMainWindow>

class QAction;
class QPushButton;

namespace quillst {

class THTMLViewer;

// "View html file": shows the document named in the view request "\url.tmp", read anew at
// every activation.
class TForm7 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);

    THTMLViewer *HTMLViewer1;  // the saved page previewed
    QAction *Exit1;  // "&Exit"

public slots:
    void FormActivate();
    void Exit1Click();
};

// "HELP ON QUILLSTEAD": help.htm from the program's directory, with links between help pages
// and one remembered place to go back to.
class TForm8 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);

    THTMLViewer *HTMLViewer1;  // the help page
    QAction *Backto1;  // "&Back to last position"
    QAction *Exit1;  // "&Exit"
    QPushButton *Button1;  // "Back to last position"

    QString CurrentFile;   // the help file on show
    QString LastFile;      // the file of the remembered place
    qint64 LastPosition = 0;

public slots:
    void FormActivate();
    void HTMLViewer1HotSpotClick(const QString &src);
    void Button1Click();
    void Backto1Click();
    void Exit1Click();

private:
    void Remember(qint64 position);
    void GoBack();
};

// "Information about quillstead": readme.htm from the program's directory, loaded once; the
// caption shows that directory.
class TForm16 : public QDialog {
    Q_OBJECT
public:
    explicit TForm16(QWidget *parent = nullptr);

    THTMLViewer *HTMLViewer1;  // readme.htm

public slots:
    void FormCreate();
};

extern TForm7 *Form7;
extern TForm8 *Form8;
extern TForm16 *Form16;

} // namespace quillst
