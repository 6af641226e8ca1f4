// ColorToHtmlHex: colour values as the six digits HTML colour attributes take.
#include "dialogs/colour_text.h"

#include <gtest/gtest.h>

using namespace quillst;

TEST(ColorToHtmlHex, WritesRedGreenBlueInUpperCase)
{
    struct Case { qs::TColor colour; const char *expected; };
    const Case cases[] = {
        {qs::RGB(255, 0, 0), "FF0000"},
        {0x00123456, "563412"},
        {qs::clBlack, "000000"},
        {0x00FF8000, "0080FF"},
        {qs::clWhite, "FFFFFF"},
        {qs::RGB(0xAB, 0xCD, 0xEF), "ABCDEF"},
        {0x7F0A0B0C, "0C0B0A"},        // the top byte is dropped
        {qs::clBtnFace, "F0FFFF"},     // -16: its low three bytes, lowest first
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColorToHtmlHex(c.colour).toStdString(), c.expected) << std::hex << c.colour;
}
