/*
 * Draws a line as quads, at least one for each segment, with the sprite running on from one
 * segment to the next. Draw measures the whole line to spread the repeats, and DrawSegment cuts a
 * segment wherever the sprite starts again. Neighbouring segments take the same SideAt for their
 * common point, so their edges meet.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

/// A corner may stick out this many half widths; a sharper one is blunted.
constexpr float LongestMitre = 2;
// Each repeat costs a quad, so this bounds what a large texture scale can add.
constexpr float MostRepeats = 1000;

}  // namespace

Rect LineRenderer::Bounds() const {
    if (points.empty()) return {Position(), Position()};
    Rect box{points[0], points[0]};
    for (const Vec2 point : points) box = box.Including(point);
    return box.Expanded(width / 2 * LongestMitre);
}

void LineRenderer::Draw(DrawList& list) const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    if (length <= 0) return;

    const float repeatsPerUnit = std::clamp(textureScale, 0.0f, MostRepeats) / length;
    // Only the fraction matters, and flooring keeps it from being negative: -0.25 becomes 0.75.
    float u = textureOffset - std::floor(textureOffset);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float nextU = u + Distance(points[i], points[i + 1]) * repeatsPerUnit;
        DrawSegment(list, i, u, nextU);
        u = nextU;
    }
}

Vec2 LineRenderer::SideAt(size_t point) const {
    const Vec2 in = point > 0 ? (points[point] - points[point - 1]).Normalized() : Vec2{};
    const Vec2 out = point + 1 < points.size() ? (points[point + 1] - points[point]).Normalized() : Vec2{};
    const Vec2 along = (in + out).Normalized();
    // A right angle gives 0.707, so the edge lies 1.41 half widths out and the ribbon keeps its
    // width. At either end of the line one product is 0 and the other counts.
    const float narrowing = std::max({Dot(along, in), Dot(along, out), 1 / LongestMitre});
    return along.Perpendicular() * (width / 2 / narrowing);
}

void LineRenderer::DrawSegment(DrawList& list, size_t from, float startU, float endU) const {
    const Vec2 startSide = SideAt(from);
    const Vec2 endSide = SideAt(from + 1);
    const Vec2 plainSide = (points[from + 1] - points[from]).Normalized().Perpendicular() * (width / 2);
    // A sprite cannot wrap around inside the atlas, so each repeat is a quad of its own.
    float u = startU;
    // From 0.75 to 2.25 there are three quads, cut at 1 and 2, which is 1/6 and 5/6 of the way.
    // The body runs at least once, so a segment along which the sprite does not advance is still
    // drawn.
    do {
        const float repeat = std::floor(u);
        const float nextU = std::min(repeat + 1, endU);
        const float t0 = endU > startU ? (u - startU) / (endU - startU) : 0;
        const float t1 = endU > startU ? (nextU - startU) / (endU - startU) : 1;
        const auto corner = [&](float t, float atU, float side) {
            const Vec2 middle = Lerp(points[from], points[from + 1], t);
            return QuadCorner{middle + (t <= 0   ? startSide
                                        : t >= 1 ? endSide
                                                 : plainSide) *
                                           side,
                              {atU - repeat, (side + 1) / 2},
                              color};
        };
        list.DrawQuad(sprite, Affine{},
                      {corner(t0, u, 1), corner(t1, nextU, 1), corner(t1, nextU, -1), corner(t0, u, -1)},
                      blend);
        u = nextU;
    } while (u < endU);
}

}  // namespace ragtag
