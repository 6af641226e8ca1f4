// The dialog filters: pairs of caption and masks, each mask in both cases.
#include "platform/file_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, PairsBecomeQtFiltersWithBothCases)
{
    struct Case { const char *filter, *qt; };
    const Case cases[] = {
        {"Stampfiles quillstead|*.STP", "Stampfiles quillstead (*.STP *.stp)"},
        {"Text|*.TXT;*.log|All|*.*", "Text (*.TXT *.txt *.log *.LOG);;All (*.*)"},
        {"Html files|*.htm;*.HTML", "Html files (*.htm *.HTM *.HTML *.html)"},
        {"Odd one|", "Odd one ()"},
        {"No masks", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qs::qtNameFilters(QLatin1String(c.filter)).toStdString(), c.qt) << c.filter;
}

}  // namespace
