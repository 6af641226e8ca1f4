#include "editor/macros_ui.h"

#include "components/status_bar.h"
#include "dialogs/macro_file.h"
#include "platform/app_paths.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

namespace quillst {

namespace {

class StatusBarMacroStatus : public MacroRunStatus {
public:
    explicit StatusBarMacroStatus(qs::TpbUtilStatusBar *bar) : bar_(bar) {}
    QString centerMessage() const override { return bar_->CenterMessage(); }
    void setCenterMessage(const QString &text) override { bar_->setCenterMessage(text); }
    void setGaugeMax(int value) override { bar_->setGaugeMax(value); }
    void setGaugeProgress(int value) override { bar_->setGaugeProgress(value); }

private:
    qs::TpbUtilStatusBar *bar_;
};

}  // namespace

QString runMacrosOnMemo(QPlainTextEdit *memo, PageBuffer &page, const MacroSources &sources, MacroRunStatus &status)
{
    // The caret and the selection's other end are followed by hand and put back on a new
    // cursor: the page's own cursor must come out of a run as a plain one, so typing goes on
    // as before.
    const QTextCursor before = memo->textCursor();
    qsizetype anchor = before.anchor();
    qsizetype position = before.position();
    bool changed = false;
    const int scroll = memo->verticalScrollBar()->value();
    QTextCursor block(memo->document());
    block.beginEditBlock();
    const QString error = runMacros(page, sources, status, [&](const MacroEdit &edit) {
        anchor = positionAfterEdit(anchor, edit);
        position = positionAfterEdit(position, edit);
        changed = true;
    });
    block.endEditBlock();
    if (!changed)
        return error;
    QTextCursor caret(memo->document());
    caret.setPosition(int(anchor));
    caret.setPosition(int(position), QTextCursor::KeepAnchor);
    memo->setTextCursor(caret);
    memo->verticalScrollBar()->setValue(scroll);
    return error;
}

MacroCommands::MacroCommands(MacroHost host, QObject *parent) : QObject(parent), host_(std::move(host))
{
    for (const char *id : {"Processmacrosindocument1", "Processmacros1"})
        if (QAction *a = host_.action(QString::fromLatin1(id)))
            connect(a, &QAction::triggered, this, &MacroCommands::Processmacrosindocument1Click);
    if (QAbstractButton *b = host_.button(QStringLiteral("SpeedButton13")))
        connect(b, &QAbstractButton::clicked, this, &MacroCommands::Processmacrosindocument1Click);
    if (QAbstractButton *b = host_.button(QStringLiteral("SpeedButton12")))
        connect(b, &QAbstractButton::clicked, this, &MacroCommands::SpeedButton12Click);
}

MacroSources MacroCommands::sources() const
{
    MacroSources s;
    s.userName = host_.userName();
    s.userEmail = host_.userEmail();
    QString stamp = host_.stampFileName();
    if (stamp.isEmpty())
        stamp = QStringLiteral("default.stp");
    s.stampFile = qs::AppPaths::resolve(stamp);
    // The shipped stamp file lies beside the program, not in whatever directory is current.
    if (!QFileInfo::exists(s.stampFile) && QFileInfo(stamp).fileName() == stamp &&
        QFileInfo::exists(qs::AppPaths::programFile(stamp)))
        s.stampFile = qs::AppPaths::programFile(stamp);
    s.macroFile = macroListFile();
    return s;
}

void MacroCommands::Processmacrosindocument1Click()
{
    // A tick that comes while a run's error box is open must not start a second box on top.
    if (running_)
        return;
    running_ = true;
    const int page = host_.activePage();
    StatusBarMacroStatus status(host_.statusBar);
    const QString error = runMacrosOnMemo(host_.pageMemo(page), host_.pageBuffer(page), sources(), status);
    if (!error.isEmpty())
        host_.showError(error);
    running_ = false;
}

void MacroCommands::macrotimerTimer()
{
    Processmacrosindocument1Click();
}

void MacroCommands::SpeedButton12Click()
{
    QAbstractButton *button = host_.button(QStringLiteral("SpeedButton12"));
    if (*host_.macroCheckOn) {
        host_.macrotimer->stop();
        *host_.macroCheckOn = false;
        button->setToolTip(QStringLiteral("Turn on auto macro-checking"));
    } else {
        host_.macrotimer->start();
        *host_.macroCheckOn = true;
        button->setToolTip(QStringLiteral("Turn off auto macro-checking"));
    }
}

}  // namespace quillst
