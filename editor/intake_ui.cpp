/*
 * Ties the intake rules to the real window by filling a set of callbacks with shell, dialog and
 * file-system calls, then handing them to an Intake that decides what to insert and when. The
 * window's activation only has to be forwarded here.
 */
#include "editor/intake_ui.h"

#include "components/message_dialog.h"
#include "editor/page_lines.h"
#include "platform/app_paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QWidget>

namespace quillst {

const QString kMissingSettingsText = QStringLiteral(
    "Quillstead could not find a ini file\\nplease run setup to correct this problem\\nuse shortcut alt+f9\\n");

namespace {

// The match is on the exact class name with its namespace, so a subclass is not closed. The loop
// runs over a returned list, so closing a window does not disturb it.
void closeForm(const char *className)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), className) == 0)
            w->close();
}

}  // namespace

IntakeUi::IntakeUi(EditorShell &shell, QObject *parent) : QObject(parent)
{
    QWidget *window = shell.shellWindow();
    // A dialog found on the window keeps its own text and type; only a new one is filled in.
    MessageDialog1 = window->findChild<qs::TMessageDialog *>(QStringLiteral("MessageDialog1"));
    if (!MessageDialog1) {
        MessageDialog1 = new qs::TMessageDialog(window);
        MessageDialog1->setObjectName(QStringLiteral("MessageDialog1"));
        MessageDialog1->Text = kMissingSettingsText;
        MessageDialog1->MsgType = qs::mtWarning;
    }
    IntakeTargets targets;
    // The callbacks hold the shell by reference, so it must outlive this object.
    targets.page = [&shell](int page) -> PageBuffer & { return shell.pageBuffer(page); };
    targets.activePage = [&shell] { return shell.activePage(); };
    targets.pasteAtCaret = [&shell](int page, const QString &text) {
        shell.pageMemo(page)->insertPlainText(toPageBreaks(text));  // at the caret, over the selection
    };
    targets.closeTableDesigner = [] { closeForm("quillst::TForm24"); };
    targets.settingsFileExists = [] { return QFileInfo::exists(qs::AppPaths::settingsFile()); };
    targets.warnMissingSettings = [this] { MessageDialog1->Execute(); };
    intake_ = std::make_unique<Intake>(std::move(targets));
}

IntakeUi::~IntakeUi() = default;

void IntakeUi::FormActivate() { intake_->FormActivate(); }

}  // namespace quillst
