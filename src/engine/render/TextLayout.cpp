/*
 * Turns UTF-8 text into glyphs placed on baselines, in a block centred on 0,0. LayoutText cuts off
 * one line at a time with TakeLine, measures it, then places its glyphs. Measuring and placing
 * both go through WalkLine, so widths and positions agree, kerning included. LayoutTextToFit
 * repeats the whole layout at smaller sizes, since wrapping changes with the size.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace ragtag {
namespace {

constexpr float ShrinkStep = 0.96f;
constexpr char32_t Unreadable = U'?';

/// Takes one character off the front of UTF-8 text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // A byte that can only continue a character stands here without its lead.
    if (lead < 0xC0) return Unreadable;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead byte. For the bytes C3 A9 one byte follows, the mask is
    // 0x1F, and 3 << 6 | 0x29 gives U+00E9.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte stays in `text` and is read as the start of the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Unreadable;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

/// Calls `place(glyph, x)` for each visible character of one line, and returns its width; all in ems.
template <class Place>
float WalkLine(std::string_view line, Place place) {
    const Font& font = Font::Get();
    float x = 0;
    for (char32_t previous = 0; !line.empty();) {
        const char32_t character = TakeCharacter(line);
        const unsigned glyph = font.GlyphOf(character);
        if (previous) x += font.Kerning(previous, character);
        if (character != U' ') place(glyph, x);
        x += font.Advance(glyph);
        previous = character;
    }
    return x;
}

float LineWidth(std::string_view line) {
    return WalkLine(line, [](unsigned, float) {});
}

/// Takes off the front of `text` as many words as fit on a line, and the space or newline after them.
std::string_view TakeLine(std::string_view& text, float widthInEms) {
    const std::string_view paragraph = text.substr(0, text.find('\n'));
    const auto endOfWord = [&](size_t from) {
        return std::min(paragraph.find(' ', paragraph.find_first_not_of(' ', from)), paragraph.size());
    };
    // The first word is taken without measuring, so a line always makes progress even when that
    // word is too wide.
    size_t end = widthInEms > 0 ? endOfWord(0) : paragraph.size();
    // Measures from the start of the line each time, spaces between words included. With room for
    // five characters, "ab cd ef" gives "ab cd" and leaves "ef".
    while (end < paragraph.size() && LineWidth(paragraph.substr(0, endOfWord(end))) <= widthInEms) {
        end = endOfWord(end);
    }
    size_t next = std::min(paragraph.find_first_not_of(' ', end), paragraph.size());
    // The paragraph is used up, so its newline goes too. An empty paragraph still yields an empty
    // line, but a newline at the very end of the text adds none.
    if (next == paragraph.size()) ++next;
    text.remove_prefix(std::min(next, text.size()));
    return paragraph.substr(0, end);
}

}  // namespace

void LayoutText(std::string_view text, const TextFormat& format, TextLayout& layout) {
    const float lineHeight = format.size * format.lineHeight;
    // Centres the capitals in the line: at size 40, a line of 46 and capitals of 28 put the
    // baseline at -37, with 9 free above and below.
    const float firstBaseline = -(lineHeight + Font::Get().CapHeight() * format.size) / 2;
    const float anchor = format.align == TextAlign::Left ? 0 : format.align == TextAlign::Center ? 0.5f : 1;
    layout.glyphs.clear();
    layout.fontSize = format.size;
    layout.lineCount = 0;

    float widest = 0;
    while (!text.empty()) {
        // WalkLine and TakeLine count in ems, hence the division here and the multiplications
        // below.
        const std::string_view line = TakeLine(text, format.wrapWidth / format.size);
        const float width = LineWidth(line) * format.size;
        const float baseline = firstBaseline - lineHeight * static_cast<float>(layout.lineCount++);
        WalkLine(line, [&](unsigned glyph, float x) {
            layout.glyphs.push_back({glyph, {x * format.size - width * anchor, baseline}});
        });
        widest = std::max(widest, width);
    }
    layout.size = {widest, lineHeight * static_cast<float>(layout.lineCount)};
    // Until now x counts from the anchor and y from the top of the block. The longest line is
    // known only here, so this is where the block is centred: left-aligned lines move back by half
    // of `widest`, right-aligned ones forward by half, centred ones not at all.
    for (PlacedGlyph& placed : layout.glyphs) placed.pen += Vec2{widest * (anchor - 0.5f), layout.size.y / 2};
}

TextLayout LayoutText(std::string_view text, const TextFormat& format) {
    TextLayout layout;
    LayoutText(text, format, layout);
    return layout;
}

TextLayout LayoutTextToFit(std::string_view text, TextFormat format, Vec2 box, float minSize) {
    TextLayout layout = LayoutText(text, format);
    // Bounds the loop even for a `minSize` of 0: steps of 4 percent reach a hundredth of the size
    // after about 113 rounds.
    minSize = std::max(minSize, format.size / 100);
    while (format.size > minSize && (layout.size.x > box.x || layout.size.y > box.y)) {
        // The last step lands on `minSize` itself, which ends the loop whether or not the block
        // fits.
        format.size = std::max(format.size * ShrinkStep, minSize);
        LayoutText(text, format, layout);
    }
    return layout;
}

}  // namespace ragtag
