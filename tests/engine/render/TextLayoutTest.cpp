/// Measuring, wrapping and shrinking text.
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

namespace ragtag {
namespace {

float Width(std::string_view text) { return LayoutText(text, {.size = 40}).size.x; }

TEST(TextLayoutTest, LinesBreakBetweenWordsAndAtNewlines) {
    // The spare unit keeps rounding from pushing out the second word, while a third still has to
    // go to the next line.
    const float twoWords = Width("brains brains") + 1;
    const struct {
        const char* text;
        float wrapWidth;
        int lines;
        const char* widestLine;
    } cases[] = {
        {"", 0, 0, ""},
        {"brains brains brains", 0, 1, "brains brains brains"},
        {"brains brains   brains", twoWords, 2, "brains brains"},
        {"brains brains \nbrains", twoWords, 2, "brains brains"},
        {"a\n\nbrains", 0, 3, "brains"},
        {"a brains a", 10, 3, "brains"},
    };
    for (const auto& [text, wrapWidth, lines, widestLine] : cases) {
        const TextLayout layout = LayoutText(text, {.size = 40, .wrapWidth = wrapWidth});
        EXPECT_EQ(layout.lineCount, lines) << text;
        // Spaces before a break add nothing to a line's width, so "brains brains   brains"
        // measures as two words. With a wrap width of 10, "brains" fits on no line, yet it stays
        // whole and sticks out.
        EXPECT_FLOAT_EQ(layout.size.x, Width(widestLine)) << text;
    }
}

TEST(TextLayoutTest, PairsAreKernedAndBrokenUtf8IsSurvived) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
    EXPECT_EQ(LayoutText("é×", {}).glyphs.size(), 2);
    // A stray continuation byte and a cut-off three-byte sequence each measure as one question
    // mark.
    EXPECT_FLOAT_EQ(Width("\x80 \xE2\x82"), Width("? ?"));
}

TEST(TextLayoutTest, TextShrinksOnlyAsFarAsItMustAndMay) {
    // Half the width at size 40 calls for about size 20. A minimum of 30 wins over the box, so the
    // text then stays too wide.
    const Vec2 box{Width("Not enough coins") / 2, 100};
    EXPECT_NEAR(LayoutTextToFit("Not enough coins", {.size = 40}, box, 10).fontSize, 19.5f, 0.51f);
    EXPECT_EQ(LayoutTextToFit("Not enough coins", {.size = 40}, box, 30).fontSize, 30);
    EXPECT_EQ(LayoutTextToFit("OK", {.size = 40}, box, 10).fontSize, 40);
}

}  // namespace
}  // namespace ragtag
