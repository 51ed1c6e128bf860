/*
 * Turns characters into glyph numbers, measures and pixels, all from one typeface file that two
 * libraries open separately. GlyphOf gives the glyph number that Advance and Rasterize take, while
 * Kerning starts from characters. The measures come from HarfBuzz in font units and are scaled to
 * ems; Rasterize has FreeType load an outline and lays it, with its stroke, into one image. The
 * const methods share the buffer, the stroker, the loaded size and the kerning cache in Face.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace ragtag {
namespace {

constexpr const char* FontFile = "fonts/LeagueSpartan-ExtraBold.otf";

// FreeType counts in 64ths of a pixel, so 1.5 pixels become 96.
FT_Fixed ToFixed(float pixels) { return std::lround(pixels * 64); }

/// Lays the coverage of an outline over the image, keeping the greater where they overlap.
void Cover(FT_Library library, FT_Glyph glyph, GlyphImage& target) {
    FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    // Moves the outline itself, so each glyph can be covered just once. The bitmap's origin is its
    // bottom left corner: with top 10 and height 14 the bottom lies at -4, and the outline goes up
    // by 4.
    FT_Outline_Translate(&outline, -target.left * 64L, (target.image.height - target.top) * 64L);
    std::vector<unsigned char> coverage(target.image.pixels.size());
    FT_Bitmap bitmap{};
    bitmap.rows = target.image.height;
    bitmap.width = target.image.width;
    bitmap.pitch = target.image.width;
    bitmap.buffer = coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    for (size_t i = 0; i < coverage.size(); ++i) {
        // The product repeats the coverage in all four bytes, premultiplied white: 0x80 becomes
        // 0x80808080. Equal bytes let whole pixels be compared.
        target.image.pixels[i] = std::max(target.image.pixels[i], coverage[i] * 0x01010101u);
    }
}

}  // namespace

/// HarfBuzz reads the measures, because the kerning is in tables that FreeType does not; FreeType draws.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* measures = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    float emsPerUnit = 0;
    std::unordered_map<std::uint64_t, float> kerningOfPair;
};

const Font& Font::Get() {
    static const Font font;
    return font;
}

Font::Font() : face(std::make_unique<Face>()) {
    const std::string path = AssetPath(FontFile);
    FT_Init_FreeType(&face->library);
    FT_Stroker_New(face->library, &face->stroker);
    if (FT_New_Face(face->library, path.c_str(), 0, &face->outlines) != 0) {
        Log::Error("{}: the typeface cannot be read", path);
    }
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    face->measures = hb_font_create(tables);
    face->emsPerUnit = 1 / static_cast<float>(hb_face_get_upem(tables));
    // The font keeps its own reference to the face, and the face to the blob, so only ours are
    // dropped here.
    hb_face_destroy(tables);
    hb_blob_destroy(file);
}

Font::~Font() {
    hb_buffer_destroy(face->buffer);
    hb_font_destroy(face->measures);
    // The stroker must go before its library, which then frees the opened typeface too.
    FT_Stroker_Done(face->stroker);
    FT_Done_FreeType(face->library);
}

unsigned Font::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(face->measures, character, &glyph)) {
        hb_font_get_nominal_glyph(face->measures, '?', &glyph);
    }
    return glyph;
}

float Font::Advance(unsigned glyph) const {
    return static_cast<float>(hb_font_get_glyph_h_advance(face->measures, glyph)) * face->emsPerUnit;
}

float Font::Kerning(char32_t first, char32_t second) const {
    // The pair is stored as 0 before it is shaped, so one that is not kerned is not shaped again
    // either.
    const auto [entry, isNew] = face->kerningOfPair.try_emplace(std::uint64_t{first} << 32 | second, 0.0f);
    if (!isNew) return entry->second;

    const std::uint32_t pair[] = {first, second};
    hb_buffer_clear_contents(face->buffer);
    hb_buffer_add_utf32(face->buffer, pair, 2, 0, 2);
    hb_buffer_set_direction(face->buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(face->buffer, HB_SCRIPT_LATIN);
    hb_shape(face->measures, face->buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(face->buffer, &count);
    // A pair that the font would join or replace is set plainly instead.
    if (count == 2 && glyphs[0].codepoint == GlyphOf(first)) {
        const hb_position_t advance = hb_buffer_get_glyph_positions(face->buffer, nullptr)[0].x_advance;
        // Kerning is what shaping changed in the first advance: at 1000 units per em, 560 instead
        // of 600 gives -0.04.
        entry->second = static_cast<float>(advance) * face->emsPerUnit - Advance(glyphs[0].codepoint);
    }
    return entry->second;
}

float Font::CapHeight() const {
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(face->measures, GlyphOf('H'), &extents);
    return static_cast<float>(extents.y_bearing) * face->emsPerUnit;
}

GlyphImage Font::Rasterize(unsigned glyph, float emPixels, float outlinePixels) const {
    FT_Glyph shape = nullptr;
    // At 72 dots per inch a point is a pixel, so the size is the em in pixels. Bitmaps are refused
    // because Cover casts the glyph to an outline.
    if (!face->outlines || FT_Set_Char_Size(face->outlines, 0, ToFixed(emPixels), 72, 72) != 0 ||
        FT_Load_Glyph(face->outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->outlines->glyph, &shape) != 0) {
        return {};
    }
    FT_BBox box{};
    FT_Glyph_Get_CBox(shape, FT_GLYPH_BBOX_PIXELS, &box);
    const int grown = static_cast<int>(std::ceil(outlinePixels));
    // A box from (1, -5) to (21, 20) with an outline of 2.3 grows by 3 on each side: 26 by 31
    // pixels, left -2 and top 23.
    GlyphImage result{.image = {.width = static_cast<int>(box.xMax - box.xMin) + 2 * grown,
                                .height = static_cast<int>(box.yMax - box.yMin) + 2 * grown},
                      .left = static_cast<int>(box.xMin) - grown,
                      .top = static_cast<int>(box.yMax) + grown};
    result.image.pixels.resize(static_cast<size_t>(result.image.width) * result.image.height);

    FT_Glyph stroke = shape;
    FT_Stroker_Set(face->stroker, ToFixed(outlinePixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Passing false keeps `shape` alive and points `stroke` at a new glyph. Stroking has to come
    // before Cover moves the shape. The stroke is a band along the edge, so the shape is still
    // needed to fill the middle.
    if (outlinePixels > 0 && FT_Glyph_Stroke(&stroke, face->stroker, false) == 0) {
        Cover(face->library, stroke, result);
        FT_Done_Glyph(stroke);
    }
    Cover(face->library, shape, result);
    FT_Done_Glyph(shape);
    return result;
}

}  // namespace ragtag
