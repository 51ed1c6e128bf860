/// The game's one typeface: the measures of its glyphs, and their pixels at any size.
#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace ragtag {

struct GlyphImage {
    Image image;
    int left = 0;  ///< From the pen to the image's top left corner, in pixels with y up.
    int top = 0;
};

/// Measures are in ems and unhinted, so text takes the same room at every size.
class Font {
public:
    /// Loaded on first use. A missing file logs an error and gives a font without glyphs.
    static const Font& Get();
    ~Font();

    unsigned GlyphOf(char32_t character) const;
    float Advance(unsigned glyph) const;
    float Kerning(char32_t first, char32_t second) const;
    float CapHeight() const;

    /// The glyph in white, grown by `outlinePixels` on every side with round corners.
    GlyphImage Rasterize(unsigned glyph, float emPixels, float outlinePixels) const;

private:
    Font();

    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace ragtag
