// The image tools opened from the editor's real main window: the mapper's warning comes
// first, every time, from the menu item and the button alike; the map editor and the three
// viewers come to the front from their items and button.
#include "components/message_dialog.h"
#include "dialogs/avi_viewer.h"
#include "dialogs/bitmap_viewer.h"
#include "dialogs/gif_viewer.h"
#include "dialogs/image_mapper.h"
#include "dialogs/map_editor.h"
#include "dialogs/common_dialogs.h"
#include "editor/image_mapper_command.h"
#include "editor/main_window.h"
#include "editor/tag_commands_ui.h"
#include "platform/app_paths.h"
#include "tests/platform/platform_test_env.h"
#include "tests/support/form_globals.h"
#include "tests/support/main_window_start.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <memory>

namespace quillst {
namespace {

class ImageToolsOnTheMainWindow : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        currentDir.emplace(home());
        QDir().mkpath(qs::AppPaths::windowsDir());
        ASSERT_TRUE(qs::test::writeEmptySettings());
        qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            boxes.push_back({r.text, r.type, imagemap->isVisible()});
            return int(qs::mrOk);
        });
        setCommonDialogRunner([](const CommonDialogRequest &) { return std::optional<CommonDialogAnswer>(); });
        forms.create(imagemap);
        forms.create(Form39);
        forms.create(Form40);
        forms.create(Form41);
        forms.create(Form45);
        window = std::make_unique<TForm1>();
        installImageMapperCommand(window.get());
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        forms.clear();
        qs::setMessageBoxRunner({});
        setCommonDialogRunner({});
        currentDir.reset();
        TempHome::TearDown();
    }
    QAction *item(const char *id) const { return window->tagCommands->action(QLatin1String(id)); }

    struct Box { QString text; qs::TMsgDlgType type; bool mapperShownAlready; };
    std::vector<Box> boxes;
    qs::test::FormGlobals forms;
    std::unique_ptr<TForm1> window;
    std::optional<qs::test::ScopedCurrentDir> currentDir;
};

TEST_F(ImageToolsOnTheMainWindow, MapperWarnsEveryTimeFromItemAndButton)
{
    QAction *menu = item("Imagemapper1");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->shortcut(), QKeySequence("Shift+F10"));
    QAbstractButton *button = window->tagCommands->button("SpeedButton10");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), "Invoke image mapper");

    menu->trigger();
    button->click();
    menu->trigger();  // open already: the warning comes all the same
    ASSERT_EQ(boxes.size(), 3u);
    // Each "\n" of the text is the component's line separator, shown as a line break.
    const QString warning = "This feature currently only supports BMP files\r\nconvert gif/jpg to bmp create mapfile"
                            "\r\nthen reconvert to gif/jpg\r\nwe are working hard on a more detailed imagemapper "
                            "with gif/jpg support";
    for (const Box &b : boxes) {
        EXPECT_EQ(b.text, warning);
        EXPECT_EQ(b.type, qs::mtWarning);
    }
    EXPECT_FALSE(boxes[0].mapperShownAlready) << "the mapper comes after the warning is closed";
    EXPECT_TRUE(imagemap->isVisible());
}

TEST_F(ImageToolsOnTheMainWindow, ItemsShowTheirForms)
{
    struct Case { const char *id; const char *shortcut; QWidget *form; };
    const Case cases[] = {
        {"Editmapfiles1", "Ctrl+F11", Form41},
        {"Viewgiffiles1", "Shift+Alt+F1", Form39},
        {"Viewbitmaps1", "Shift+Alt+F2", Form40},
        {"Viewavifiles1", "Shift+Alt+F3", Form45},
    };
    for (const Case &c : cases) {
        QAction *a = item(c.id);
        ASSERT_NE(a, nullptr) << c.id;
        EXPECT_EQ(a->shortcut(), QKeySequence(c.shortcut)) << c.id;
        EXPECT_FALSE(c.form->isVisible());
        a->trigger();
        EXPECT_TRUE(c.form->isVisible()) << c.id;
    }
    Form39->close();
    QAbstractButton *gif = window->tagCommands->button("SpeedButton4");
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->toolTip(), "View gif file(s)");
    gif->click();
    EXPECT_TRUE(Form39->isVisible());
    EXPECT_TRUE(boxes.empty());
}

// The window manager closes the main window while the mapper is open and refuses to close
// (its map file cannot be written): the program ends all the same, as the event loop it runs.
TEST_F(ImageToolsOnTheMainWindow, ClosingTheMainWindowEndsTheProgramWithTheMapperOpen)
{
    QDir(home()).mkdir("taken.map");
    item("Imagemapper1")->trigger();
    ASSERT_TRUE(imagemap->isVisible());
    setCommonDialogRunner([](const CommonDialogRequest &) {
        CommonDialogAnswer answer;
        answer.fileName = QStringLiteral("taken.map");
        return std::optional<CommonDialogAnswer>(answer);
    });
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    // A program that runs on is stopped here, with another code.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    watchdog.start(20000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace quillst
