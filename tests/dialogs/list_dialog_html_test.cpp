// The list dialog's skeletons, from its values alone.
#include "dialogs/list_dialog_html.h"

#include <gtest/gtest.h>

using namespace quillst;

// Compares the lines that buildListLines returns for each element type and, for bullet lists, each
// bullet type. The element type decides first: only a bullet list looks at the bullet type, and
// only its image choice uses the file name. Without an element type the result is empty, even with
// a header and a bullet type set.
TEST(ListLines, SkeletonPerElementType)
{
    using V = ListValues;
    // The values are given in the order element type, bullet type, header, image name.
    struct Case { const char *name; V values; QStringList expected; };
    const Case cases[] = {
        {"plain", {V::PlainList, V::NoBulletType, "Fruit", ""},
         {"<UL>", "<LH>Fruit</LH>", "<LI> insert more of these lines to sued your needs", "</UL>"}},
        {"definition, empty header", {V::DefinitionList, V::NoBulletType, "", ""},
         {"<DL>", "<LH></LH>", "<DT> Term <DD> Definition", "</DL>"}},
        {"bullet, no type", {V::BulletList, V::NoBulletType, "H", ""}, {"<UL>", "<LH>H</LH>", "<LI>", "</UL>"}},
        {"bullet circle", {V::BulletList, V::Circle, "H", ""}, {"<UL type=circle>", "<LH>H</LH>", "<LI>", "</UL>"}},
        {"bullet square", {V::BulletList, V::Square, "H", ""}, {"<UL type=square>", "<LH>H</LH>", "<LI>", "</UL>"}},
        {"bullet disc", {V::BulletList, V::Disc, "H", ""}, {"<UL type=disc>", "<LH>H</LH>", "<LI>", "</UL>"}},
        {"bullet image", {V::BulletList, V::UseImage, "H", "bullet.gif"},
         {R"(<UL SRC="bullet.gif">)", "<LH>H</LH>", "<LI>", "</UL>"}},
        {"plain list ignores a bullet type once chosen", {V::PlainList, V::UseImage, "", "b.gif"},
         {"<UL>", "<LH></LH>", "<LI> insert more of these lines to sued your needs", "</UL>"}},
        {"no element type", {V::NoElementType, V::Disc, "H", ""}, {}},
    };
    // A failed row does not stop the loop, and its name in the message tells which one it was.
    for (const Case &c : cases)
        EXPECT_EQ(buildListLines(c.values), c.expected) << c.name;
}
