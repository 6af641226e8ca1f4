// The site list in memory: the two-press edit keeps to the site chosen at the first press.
#include "dialogs/settings_dialog_sites.h"

#include <gtest/gtest.h>

namespace quillst {
namespace {

using qs::SiteRecord;

// An edit takes two calls: beginEdit hands out a copy of the chosen site and leaves an edit
// pending, and finishEdit puts the new record in that site's place or adds it at the end. Sites
// may be removed between the calls, so the tests compare the resulting order of server names.
QStringList servers(const SiteListEditor &e)
{
    QStringList out;
    for (const SiteRecord &s : e.sites())
        out << s.server;
    return out;
}

TEST(SiteListEditor, SecondPressReplacesTheSiteChosenAtTheFirst)
{
    struct Case {
        const char *name;
        int chosen;        // selection at the first press
        int deleted;       // a site deleted between the presses, -1 for none
        QStringList after;
    };
    // With c chosen at index 2 and a removed, c moves to index 1 and is replaced there, giving b,
    // new. Reusing the old index would miss it.
    const Case cases[] = {
        {"first of three keeps its place", 0, -1, {"new", "b", "c"}},
        {"last of three", 2, -1, {"a", "b", "new"}},
        {"nothing chosen: added", -1, -1, {"a", "b", "c", "new"}},
        {"a site before it deleted meanwhile", 2, 0, {"b", "new"}},
        {"a site after it deleted meanwhile", 0, 2, {"new", "b"}},
        {"the chosen site deleted meanwhile: added", 1, 1, {"a", "c", "new"}},
    };
    for (const Case &c : cases) {
        SiteListEditor e;
        e.setSites({{"a", "ua", "pa"}, {"b", "ub", "pb"}, {"c", "uc", "pc"}});
        const std::optional<SiteRecord> copied = e.beginEdit(c.chosen);
        EXPECT_EQ(copied.has_value(), c.chosen >= 0) << c.name;
        // The edit is pending even when nothing was chosen; finishing it then adds a site.
        EXPECT_TRUE(e.editPending()) << c.name;
        if (c.deleted >= 0)
            e.remove(c.deleted);
        e.finishEdit({"new", "u", "p"});
        EXPECT_FALSE(e.editPending()) << c.name;
        EXPECT_EQ(servers(e), c.after) << c.name;
    }
}

TEST(SiteListEditor, RemovingOutsideTheListRemovesNothing)
{
    SiteListEditor e;
    e.setSites({{"a", "ua", "pa"}, {"b", "ub", "pb"}});
    // Index 2 is the first one past this two-site list.
    for (int index : {-1, 2, 99})
        e.remove(index);
    EXPECT_EQ(servers(e), QStringList({"a", "b"}));
    e.remove(0);
    EXPECT_EQ(e.sites(), QList<SiteRecord>({{"b", "ub", "pb"}}));
    EXPECT_EQ(e.site(1), std::nullopt);
}

}  // namespace
}  // namespace quillst
