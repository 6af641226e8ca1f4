// The splash window: its size, panel, picture and version label.
#include "components/status_bar.h"
#include "dialogs/program_version.h"
#include "dialogs/splash_form.h"

#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

namespace quillst {
namespace {

TEST(Splash, ABorderlessSilverWindowWithThePictureAndTheVersion)
{
    TForm14 form;
    form.show();
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.size(), QSize(313, 259));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(form.geometry().center(), form.screen()->geometry().center());
    EXPECT_EQ(form.Label1->text(), "Version " + ProgramVersion);
    EXPECT_EQ(form.Label1->text(), QString("Version 1.0 build 19.0"));
    EXPECT_EQ(form.Panel1->geometry(), form.rect());
    EXPECT_EQ(form.Panel1->BevelInner(), qs::bvLowered);
    EXPECT_EQ(form.Panel1->BorderWidth(), 3);
    // The picture fills the panel within its bevels, and the label lies on it.
    EXPECT_EQ(form.Image1->geometry(), form.Panel1->rect().adjusted(5, 5, -5, -5));
    EXPECT_EQ(form.Image1->pixmap().size(), form.Image1->size());
    EXPECT_TRUE(form.Image1->geometry().contains(form.Label1->geometry()));
    EXPECT_TRUE(form.Label1->isVisible());
}

}  // namespace
}  // namespace quillst
