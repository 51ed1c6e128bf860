/// The text of a DrawList: glyphs are rendered at the size in pixels at which they are seen.
#include "engine/render/DrawList.h"

namespace ragtag {
namespace {

constexpr float SmallestEm = 4;
constexpr float LargestEm = 700;
/// Sizes are rounded to this many steps in a pixel, so that near-equal texts share their glyphs.
constexpr float StepsPerPixel = 2;

float Steps(float pixels) { return std::round(pixels * StepsPerPixel); }
Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

/// Text that pops or pulses borrows the glyphs of the nearest doubling instead of making new ones each frame.
float SteadyScale(float scale) { return std::exp2(std::ceil(std::log2(std::max(scale, 0.25f)) - 0.35f)); }

}  // namespace

void DrawList::DrawText(const TextLayout& text, const Affine& transform, const TextPaint& paint) {
    const float scale = std::max(transform.xAxis.Length(), transform.yAxis.Length());
    if (paint.color.a <= 0 || scale <= 0 || text.fontSize <= 0) return;
    const float exactEm = text.fontSize * toPixels.xAxis.x * SteadyScale(scale);
    const float emPixels = Steps(std::clamp(exactEm, SmallestEm, LargestEm)) / StepsPerPixel;

    // At rest, each glyph is copied onto whole pixels, which keeps small text sharp.
    const Affine toTarget = toPixels * transform;
    const bool isAtRest =
        (transform.xAxis - Vec2{1, 0}).Length() + (transform.yAxis - Vec2{0, 1}).Length() < 1e-4f &&
        std::abs(exactEm - emPixels) < 1;
    const float unitsPerTexel = text.fontSize / emPixels;
    Affine glyphToTarget = isAtRest ? Affine::From({}, 0, {1, -1})
                                    : toTarget * Affine::From({}, 0, {unitsPerTexel, unitsPerTexel});

    const auto drawPass = [&](float outline, float drop, Color color) {
        for (const PlacedGlyph& placed : text.glyphs) {
            const GlyphImage& glyph = GlyphAt(placed.glyph, emPixels, outline * emPixels);
            if (glyph.image.pixels.empty()) continue;
            const Vec2 offset = toTarget.Direction(placed.pen - Vec2{0, drop * text.fontSize});
            glyphToTarget.origin =
                isAtRest ? Rounded(toTarget.origin) + Rounded(offset) : toTarget.origin + offset;
            const Vec2 size{static_cast<float>(glyph.image.width), static_cast<float>(glyph.image.height)};
            const Vec2 corner{static_cast<float>(glyph.left), static_cast<float>(glyph.top) - size.y};
            AddRect(glyph.image, glyphToTarget, Rect{corner, corner + size}.Expanded(0.5f),
                    Rect{{0, 0}, size}.Expanded(0.5f), color, Blend::Normal);
        }
    };
    // The outline lies under the letters too, so it fades faster than they do or it would darken them.
    const Color outlineColor =
        paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a * paint.color.a);
    if (paint.drop > 0) drawPass(paint.outline, paint.drop, outlineColor);
    if (paint.outline > 0) drawPass(paint.outline, 0, outlineColor);
    drawPass(0, 0, paint.color);
}

const GlyphImage& DrawList::GlyphAt(unsigned glyph, float emPixels, float outlinePixels) {
    const auto emSteps = static_cast<std::uint64_t>(Steps(emPixels));
    const auto outlineSteps = static_cast<std::uint64_t>(Steps(outlinePixels));
    const std::uint64_t id = Image::MakeId(Image::Kind::Glyph, outlineSteps << 32 | emSteps << 16 | glyph);
    const auto [entry, isNew] = glyphs.try_emplace(id);
    if (isNew) {
        entry->second =
            Font::Get().Rasterize(glyph, emPixels, static_cast<float>(outlineSteps) / StepsPerPixel);
        entry->second.image.id = id;
    }
    return entry->second;
}

}  // namespace ragtag
