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

void closeForm(const char *className)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), className) == 0)
            w->close();
}

}  // namespace

IntakeUi::IntakeUi(IntakeHost host, QObject *parent) : QObject(parent)
{
    MessageDialog1 = host.window->findChild<qs::TMessageDialog *>(QStringLiteral("MessageDialog1"));
    if (!MessageDialog1) {
        MessageDialog1 = new qs::TMessageDialog(host.window);
        MessageDialog1->setObjectName(QStringLiteral("MessageDialog1"));
        MessageDialog1->Text = kMissingSettingsText;
        MessageDialog1->MsgType = qs::mtWarning;
    }
    IntakeTargets targets;
    targets.page = host.pageBuffer;
    targets.activePage = host.activePage;
    targets.pasteAtCaret = [memo = host.pageMemo](int page, const QString &text) {
        memo(page)->insertPlainText(toPageBreaks(text));  // at the caret, over the selection
    };
    targets.closeTableDesigner = [] { closeForm("quillst::TForm24"); };
    targets.settingsFileExists = [] { return QFileInfo::exists(qs::AppPaths::settingsFile()); };
    targets.warnMissingSettings = [this] { MessageDialog1->Execute(); };
    intake_ = std::make_unique<Intake>(std::move(targets));
}

IntakeUi::~IntakeUi() = default;

void IntakeUi::FormActivate() { intake_->FormActivate(); }

}  // namespace quillst
