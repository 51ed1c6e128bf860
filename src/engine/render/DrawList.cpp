/*
 * Turns drawing calls into quads in target pixels, and groups them into batches. Begin has to come
 * first, as it sets the pixel size and the bottom clip; SetView then decides how view units become
 * pixels for the calls after it. A drawing method joins that mapping to its transform, picks the
 * rendering of the sprite that suits the size on screen, and passes its corners on to Add, which
 * drops what the clip hides and decides whether a new batch is needed. Quads keep pointers to
 * their images, so those must outlive the frame's list.
 */
#include "engine/render/DrawList.h"

namespace ragtag {
namespace {

/// A rendering may be enlarged a little before the next finer one is worth its memory.
constexpr float EnlargementAllowed = 1.18f;
/// However far a sprite is enlarged, no rendering with more than this many targets' pixels is used.
constexpr float LargestImageInTargets = 1.5f;
/// A stretched sprite that covers this much of the target is worth a draw call to fill without blending.
constexpr float OpaqueWorthwhile = 0.25f;
constexpr size_t GlyphsKept = 3000;

// Static, so that quads can point at it. With a single texel, InnerTexel gives 0.5,0.5 for any uv.
const Image& White() {
    static const Image white{
        .id = Image::MakeId(Image::Kind::Plain, 0), .width = 1, .height = 1, .pixels = {0xFFFFFFFF}};
    return white;
}

Vec2 SizeOf(const Image& image) {
    return {static_cast<float>(image.width), static_cast<float>(image.height)};
}
float Area(Vec2 size) { return size.x * size.y; }
float LargestScale(const Affine& transform) {
    return std::max(transform.xAxis.Length(), transform.yAxis.Length());
}

/// Keeps to the centres of the outer texels, so that the atlas's empty border never shows as a seam.
Vec2 InnerTexel(const Image& image, Vec2 uv) { return Vec2{0.5f, 0.5f} + uv * (SizeOf(image) - Vec2{1, 1}); }
// For an image 8 texels wide, uv 0 to 1 becomes 0.5 to 7.5.
Rect InnerTexels(const Image& image, const Rect& uv = {{0, 0}, {1, 1}}) {
    return {InnerTexel(image, uv.min), InnerTexel(image, uv.max)};
}

/// The four grid lines of a nine-slice along one axis.
struct SliceLines {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

// The scale moves the lines in the area but not in the art. From 0 to 100 with borders of 10 and
// 20, a sprite length of 40 and scale 1, the positions are 0, 10, 80, 100 and the uv 0, 0.25, 0.5,
// 1.
SliceLines Cut(float from, float to, float firstBorder, float secondBorder, float spriteLength, float scale) {
    return {{from, from + firstBorder * scale, to - secondBorder * scale, to},
            {0, firstBorder / spriteLength, 1 - secondBorder / spriteLength, 1}};
}

// Borders of 30 in a length of 20 get the scale 20 / 30, so that they just meet instead of
// crossing. Without borders the given scale stands, and nothing is divided by zero.
float BorderScaleToFit(float borders, float length, float scale) {
    return borders * scale > length ? length / borders : scale;
}

}  // namespace

void DrawList::Begin(int pixelWidth, int pixelHeight) {
    pixelSize = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    quads.clear();
    batches.clear();
    // The whole target is the bottom clip; PopClip never removes it, so there is a last clip to
    // read at any time after this.
    clips.assign(1, Rect{{0, 0}, pixelSize});
    background = OutlineColor;
    // Quads point into this map, so it may be cleared only now that they are gone.
    if (glyphs.size() > GlyphsKept) glyphs.clear();
    SetView(clips[0]);
}

void DrawList::SetView(const Rect& area) {
    view = area;
    // The negative y turns the view upside down for the target, and the top left of the area lands
    // on pixel 0,0. An area from -8,-4.5 to 8,4.5 on 1600x900 pixels gives a scale of 100,-100 and
    // puts the view's origin at 800,450.
    const Vec2 scale{pixelSize.x / area.Size().x, -pixelSize.y / area.Size().y};
    toPixels = Affine::From(-Vec2{area.min.x, area.max.y} * scale, 0, scale);
}

// Clips are stored in pixels and already cut by those around them, so the last one alone counts
// and a later SetView does not move it.
void DrawList::PushClip(const Rect& area) {
    clips.push_back(clips.back().Intersection(toPixels.Bounds(area)));
}

void DrawList::PopClip() {
    if (clips.size() > 1) clips.pop_back();
}

void DrawList::DrawSprite(const Sprite& sprite, const Affine& transform, Color tint, Blend blend) {
    const Affine toTarget = toPixels * transform;
    const Image* image = ChooseImage(sprite, LargestScale(toTarget));
    if (!image) return;
    // Tiles keep to their exact bounds, so that neighbours meet without a soft edge between them.
    if (sprite.isTile) return AddRect(*image, toTarget, sprite.bounds, InnerTexels(*image), tint, blend);

    // Reaching half a texel into the atlas's empty border keeps the edges smooth at any angle.
    const Vec2 size = SizeOf(*image);
    // Half a texel in art units: 32 units shown by 64 texels give 0.25. The texel rectangle grows
    // by the same half, so the art keeps its size.
    const Vec2 margin = sprite.Size() * Vec2{0.5f / size.x, 0.5f / size.y};
    AddRect(*image, toTarget, {sprite.bounds.min - margin, sprite.bounds.max + margin},
            Rect{{0, 0}, size}.Expanded(0.5f), tint, blend);
}

void DrawList::DrawStretched(const Sprite& sprite, const Affine& transform, const Rect& area, Color tint,
                             Blend blend, float borderScale) {
    const Vec2 size = area.Size();
    if (size.x <= 0 || size.y <= 0 || sprite.images.empty()) return;
    const Affine toTarget = toPixels * transform;
    const Slice& slice = sprite.slice;
    if (!slice.IsSet()) {
        const float pixelArea = Area(size) * std::abs(Cross(toTarget.xAxis, toTarget.yAxis));
        // The two axes may be stretched differently, so the scale comes from the areas: 10x10
        // units over 400x100 pixels give sqrt(40000 / 100) = 20. The result is not null, since a
        // sprite with images always gets one.
        const Image& image = *ChooseImage(sprite, std::sqrt(pixelArea / Area(sprite.Size())));
        const bool hidesAll = sprite.isOpaque && tint.a >= 1 && blend == Blend::Normal;
        if (hidesAll && pixelArea > OpaqueWorthwhile * Area(pixelSize)) blend = Blend::Opaque;
        return AddRect(image, toTarget, area, InnerTexels(image), tint, blend);
    }

    // The borders keep their proportions while the middle stretches, so their scale decides how
    // fine the art must be.
    const Image& image = *ChooseImage(sprite, LargestScale(toTarget) * borderScale);
    const SliceLines x = Cut(area.min.x, area.max.x, slice.left, slice.right, sprite.Size().x,
                             BorderScaleToFit(slice.left + slice.right, size.x, borderScale));
    const SliceLines y = Cut(area.min.y, area.max.y, slice.bottom, slice.top, sprite.Size().y,
                             BorderScaleToFit(slice.bottom + slice.top, size.y, borderScale));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x.position[column], y.position[row]},
                            {x.position[column + 1], y.position[row + 1]}};
            const Rect uv{{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}};
            // Skips the cells of a border that is 0 wide, and the middle when shrunken borders
            // have used it up.
            if (Area(cell.Size()) > 0) AddRect(image, toTarget, cell, InnerTexels(image, uv), tint, blend);
        }
    }
}

void DrawList::DrawTiled(const Sprite& sprite, const Affine& transform, const Rect& area, Color tint,
                         Blend blend) {
    const Affine toTarget = toPixels * transform;
    const Image* image = ChooseImage(sprite, LargestScale(toTarget));
    const Vec2 tile = sprite.Size();
    // A sprite without area would tile for ever.
    if (!image || tile.x <= 0 || tile.y <= 0) return;
    for (float top = area.max.y; top > area.min.y; top -= tile.y) {
        for (float left = area.min.x; left < area.max.x; left += tile.x) {
            const Rect cell = area.Intersection({{left, top - tile.y}, {left + tile.x, top}});
            // A cut tile shows the top left part of the art: with 4 of 10 units of height left, v
            // runs from 0.6 to 1.
            const Rect uv{{0, 1 - cell.Size().y / tile.y}, {cell.Size().x / tile.x, 1}};
            AddRect(*image, toTarget, cell, InnerTexels(*image, uv), tint, blend);
        }
    }
}

void DrawList::DrawQuad(const Sprite* sprite, const Affine& transform,
                        const std::array<QuadCorner, 4>& corners, Blend blend) {
    const Affine toTarget = toPixels * transform;
    Quad quad{.image = &White()};
    if (sprite) {
        const auto& [a, b, c, d] = corners;
        // The cross product of the diagonals is twice the area of the quad. The area in the art is
        // measured the same way, so the factor cancels out in the ratio.
        const float pixelArea =
            Cross(toTarget.Direction(c.position - a.position), toTarget.Direction(d.position - b.position));
        const float artArea = Cross(c.uv - a.uv, d.uv - b.uv) * Area(sprite->Size());
        quad.image = ChooseImage(*sprite, artArea == 0 ? 1 : std::sqrt(std::abs(pixelArea / artArea)));
        if (!quad.image) return;
    }
    for (size_t i = 0; i < corners.size(); ++i) {
        const QuadCorner& corner = corners[i];
        // Texels count downwards and uv upwards, hence 1 - v: in an image 8 texels high, v = 0
        // lands on 7.5.
        quad.vertices[i] = {toTarget.Point(corner.position),
                            InnerTexel(*quad.image, {corner.uv.x, 1 - corner.uv.y}),
                            VertexColor(corner.color, blend)};
    }
    Add(quad, blend);
}

void DrawList::FillRect(const Affine& transform, const Rect& area, Color color, Blend blend) {
    const Affine toTarget = toPixels * transform;
    const bool isLarge = Area(toTarget.Bounds(area).Size()) > OpaqueWorthwhile * Area(pixelSize);
    if (isLarge && color.a >= 1 && blend == Blend::Normal) blend = Blend::Opaque;
    AddRect(White(), toTarget, area, InnerTexels(White()), color, blend);
}

// Goes through the images in order and stops at the first that is wide enough; if none is, the
// last one serves. At density 1, a sprite 100 units wide at 2 pixels to the unit wants 200 / 1.18,
// about 169 texels, so of widths 50, 100 and 200 it gets 200.
const Image* DrawList::ChooseImage(const Sprite& sprite, float pixelsPerUnit) const {
    // Art that was baked coarse on purpose, such as a glow, is meant to be enlarged.
    const float wanted =
        sprite.Size().x * pixelsPerUnit * std::min(sprite.density, 1.0f) / EnlargementAllowed;
    const Image* chosen = nullptr;
    for (const Image& image : sprite.images) {
        // The first image is exempt from the limit, so a sprite that has images never goes
        // without.
        if (chosen && Area(SizeOf(image)) > LargestImageInTargets * Area(pixelSize)) break;
        chosen = &image;
        if (static_cast<float>(image.width) >= wanted) break;
    }
    return chosen;
}

void DrawList::AddRect(const Image& image, const Affine& toTarget, const Rect& area, const Rect& texels,
                       Color tint, Blend blend) {
    if (tint.a <= 0) return;
    const auto color = VertexColor(tint, blend);
    const float top = static_cast<float>(image.height) - texels.max.y;
    const float bottom = static_cast<float>(image.height) - texels.min.y;
    const bool isUpright = toTarget.xAxis.y == 0 && toTarget.yAxis.x == 0;
    // Without a pushed clip the quad reaches the whole target, and while it is upright its bounds
    // are exactly what it covers. The quarter pixel below forgives rounding. Quads and batches are
    // cleared together, because the batch counts must add up to the quads.
    if (blend == Blend::Opaque && isUpright && clips.size() == 1) {
        // Nothing behind a backdrop needs drawing.
        const Rect covered = toTarget.Bounds(area).Expanded(0.25f);
        if (covered.Contains({0, 0}) && covered.Contains(pixelSize)) {
            quads.clear();
            batches.clear();
        }
    }
    // The corners go round from the top left: top right, bottom right, bottom left.
    Add({&image,
         {{{toTarget.Point({area.min.x, area.max.y}), {texels.min.x, top}, color},
           {toTarget.Point(area.max), {texels.max.x, top}, color},
           {toTarget.Point({area.max.x, area.min.y}), {texels.max.x, bottom}, color},
           {toTarget.Point(area.min), {texels.min.x, bottom}, color}}}},
        blend);
}

void DrawList::Add(const Quad& quad, Blend blend) {
    const Rect& clip = clips.back();
    Rect bounds{quad.vertices[0].position, quad.vertices[0].position};
    for (const Vertex& vertex : quad.vertices) bounds = bounds.Including(vertex.position);
    // Quads outside the clip, or without area, end here, before they could start a batch.
    const Rect shown = bounds.Intersection(clip);
    if (!(shown.min.x < shown.max.x && shown.min.y < shown.max.y)) return;

    // A quad that neither clip would cut can join the batch before it, which saves most masks their calls.
    const bool isOpaque = blend == Blend::Opaque;
    // The clips need not be equal, only show the same part: bounds of 10 to 20 look the same under
    // 0 to 50 and 0 to 100. Trying just the last batch keeps the order from back to front.
    const bool joins = !batches.empty() && batches.back().isOpaque == isOpaque &&
                       bounds.Intersection(batches.back().clip) == shown;
    if (!joins) batches.push_back({clip, isOpaque, 0});
    ++batches.back().quadCount;
    quads.push_back(quad);
}

// Colour is multiplied by alpha before rounding: red 1 and green 0.5 at alpha 0.5 become 128 and
// 64, with an alpha byte of 128. Additive keeps those colours but writes alpha 0, so that blending
// takes nothing away from what lies behind.
std::array<std::uint8_t, 4> DrawList::VertexColor(Color color, Blend blend) {
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    const float alpha = Clamp01(color.a);
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
            toByte(blend == Blend::Additive ? 0 : alpha)};
}

}  // namespace ragtag
