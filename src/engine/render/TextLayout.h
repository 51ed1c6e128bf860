/// Measures and wraps text in the game's typeface. The result depends on no window or its size.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ragtag {

enum class TextAlign { Left, Center, Right };

/// Lengths are in whatever units the text will be drawn in.
struct TextFormat {
    float size = 40;                      ///< The em. Capitals are 0.7 of it tall.
    float wrapWidth = 0;                  ///< Lines break between words to fit; at 0 only '\n' breaks them.
    TextAlign align = TextAlign::Center;  ///< Of the shorter lines against the longest.
    float lineHeight = 1.15f;             ///< In ems. Capitals sit in the middle of their line.
};

struct PlacedGlyph {
    unsigned glyph = 0;
    Vec2 pen{};  ///< On the baseline.
};

/// A block of text with its centre at 0,0 and y up. Keep it until the text changes.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{};  ///< The longest line by the height of all lines, without the outline.
    float fontSize = 0;
    int lineCount = 0;
};

/// `text` is UTF-8. A word wider than `wrapWidth` is not broken: it makes the block wider.
TextLayout LayoutText(std::string_view text, const TextFormat& format);
/// The same into an existing layout, whose memory is reused.
void LayoutText(std::string_view text, const TextFormat& format, TextLayout& layout);

/// Like LayoutText, at the largest size from `format.size` down to `minSize` at which the block fits `box`.
TextLayout LayoutTextToFit(std::string_view text, TextFormat format, Vec2 box, float minSize);

}  // namespace ragtag
