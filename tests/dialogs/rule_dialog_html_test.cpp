// The horizontal rule dialog's line, from its values alone.
#include "dialogs/rule_dialog_html.h"

#include <gtest/gtest.h>

using namespace quillst;

// Builds one line from each RuleValues and compares it letter by letter. Attributes appear only
// for values that were changed, in the order Size, Width, Align, so untouched values give a bare
// "<HR>". Graphic mode replaces the line with an image tag.
TEST(RuleLine, HrAttributesOrGraphic)
{
    struct Case { const char *name; RuleValues values; const char *expected; };
    // Each row changes a fresh default value, so no row depends on another.
    auto with = [](auto change) { RuleValues v; change(v); return v; };
    const Case cases[] = {
        {"nothing changed", RuleValues{}, "<HR>"},
        {"example", with([](RuleValues &v) { v.breaklineHeight = 3; v.breaklineSize = 50; v.alignment = RuleValues::Center; }),
         R"(<HR Size="3" Width="50" Align="Center">)"},
        // The "Size" bar gives Width and the "Height" bar gives Size.
        {"only the size bar", with([](RuleValues &v) { v.breaklineSize = 7; }), R"(<HR Width="7">)"},
        {"only the height bar", with([](RuleValues &v) { v.breaklineHeight = 7; }), R"(<HR Size="7">)"},
        {"right", with([](RuleValues &v) { v.alignment = RuleValues::Right; }), R"(<HR Align="Right">)"},
        {"left", with([](RuleValues &v) { v.alignment = RuleValues::Left; }), R"(<HR Align="Left">)"},
        {"graphic ignores bars and alignment", with([](RuleValues &v) {
             // Size and alignment are set as well, to show that neither reaches the image tag.
             v.graphic = true; v.pictureName = "bar.gif"; v.breaklineSize = 9; v.alignment = RuleValues::Left; }),
         R"(<IMG SRC="bar.gif">)"},
        {"graphic without a picture", with([](RuleValues &v) { v.graphic = true; }), R"(<IMG SRC="">)"},
    };
    // A failing row is reported by its name and the others still run.
    for (const Case &c : cases)
        EXPECT_EQ(buildRuleLine(c.values).toStdString(), c.expected) << c.name;
}
