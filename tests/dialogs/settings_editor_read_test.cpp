// What the editor takes from a settings file the settings dialog wrote: the placeholder for a
// field left empty must not become a browser to start or a stamp file to open.
#include "dialogs/settings_dialog_file.h"
#include "editor/settings.h"
#include "platform/app_paths.h"
#include "platform/secret_store.h"
#include "tests/dialogs/settings_test_support.h"

namespace quillst {
namespace {

using SettingsEditorRead = test::SettingsHome;

TEST_F(SettingsEditorRead, FieldsLeftEmptyReadAsUnsetAndFilledOnesAsWritten)
{
    struct Case { const char *browser; const char *stamp; const char *expectedBrowser; const char *expectedStamp; };
    const Case cases[] = {
        {"not defined", "not defined", "", "default.stp"},
        {"/usr/bin/firefox", "mine.stp", "/usr/bin/firefox", "mine.stp"},
    };
    const qs::SecretStore store = qs::SecretStore::forUser();
    for (const Case &c : cases) {
        SettingsDialogValues v;
        v.browserPath = QString::fromLatin1(c.browser);
        v.stampFile = QString::fromLatin1(c.stamp);
        v.autosave = true;
        v.saveAfter = 7500;
        ASSERT_EQ(saveSettingsDialog(qs::AppPaths::settingsFile(), v, sys, store, clock.now()), QString());
        const EditorSettings s = readEditorSettings(qs::IniFile(qs::AppPaths::settingsFile()));
        EXPECT_EQ(s.BrowserPath, QString::fromLatin1(c.expectedBrowser)) << c.browser;
        EXPECT_EQ(s.StampFileName, QString::fromLatin1(c.expectedStamp)) << c.stamp;
        EXPECT_TRUE(s.AutoSaveOn);
        EXPECT_EQ(s.AutoSaveInterval, 7500);
    }
}

}  // namespace
}  // namespace quillst
