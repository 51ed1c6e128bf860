/*
 * Turns an image's fill settings into quads for the draw list. Draw picks the sprite and the area,
 * then hands over to one of two routines: a partial radial fill becomes a fan of wedges, and
 * everything else takes the horizontal path, a full radial fill included. CornerAt derives
 * position and texture coordinate from the same point of the unit square, so cutting the shape
 * cuts the art with it.
 */
#include "engine/ui/UIImage.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

// The smaller ratio decides: a sprite of 100 by 50 in an area of 200 by 200 is scaled by min(2, 4)
// = 2, to 200 by 100.
Rect FitInside(const Rect& area, Vec2 size) {
    return Rect::Around(area.Centre(), size * std::min(area.Size().x / size.x, area.Size().y / size.y));
}

QuadCorner CornerAt(const Rect& area, Vec2 uv, Color tint) { return {area.min + area.Size() * uv, uv, tint}; }

/// Where a clock's hand that has gone round by that fraction leaves the unit square.
Vec2 RimAt(float turns) {
    const Vec2 hand = Vec2::FromAngle(90 - turns * 360);
    // Dividing by the larger component puts the point on the square's edge instead of a circle. A
    // quarter turn gives the hand (1, 0), which is halved to end in the middle of the right edge.
    return Anchor::Centre + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void UIImage::SetSprite(std::string_view spriteName) { sprite = &GetSprite(spriteName); }

void UIImage::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->Size());
}

void UIImage::Draw(DrawList& list, Color tint) const {
    const Sprite* shown = overrideSprite ? overrideSprite : sprite;
    if (fillAmount <= 0 || (shown && shown->images.empty())) return;
    const Rect whole = GetRect().LocalRect();
    const Rect area = shown && keepAspect ? FitInside(whole, shown->Size()) : whole;
    if (fill == Fill::Radial && fillAmount < 1) {
        DrawRadial(list, shown, area, tint);
    } else {
        DrawHorizontal(list, shown, area, tint);
    }
}

void UIImage::DrawHorizontal(DrawList& list, const Sprite* shown, Rect area, Color tint) const {
    const Affine& world = GetEntity().World();
    // The texture coordinates stop at `fillAmount` too, so at 0.25 the left quarter of the art is
    // shown unsquashed.
    if (shown && !shown->slice.IsSet() && fillAmount < 1) {
        list.DrawQuad(shown, world,
                      {CornerAt(area, {0, 0}, tint), CornerAt(area, {0, 1}, tint),
                       CornerAt(area, {fillAmount, 1}, tint), CornerAt(area, {fillAmount, 0}, tint)},
                      blend);
        return;
    }
    // Clamped here because Draw lets an amount above 1 through.
    area.max.x = Lerp(area.min.x, area.max.x, Clamp01(fillAmount));
    if (!shown) return list.FillRect(world, area, tint, blend);
    // A slice drawn lower than its art shrinks as a whole, so round ends stay round.
    const float borderScale = std::min(1.0f, area.Size().y / shown->Size().y);
    list.DrawStretched(*shown, world, area, tint, blend, borderScale);
}

void UIImage::DrawRadial(DrawList& list, const Sprite* shown, const Rect& area, Color tint) const {
    // Within an eighth of a turn the rim is straight.
    constexpr float wedge = 1.0f / 8;
    // At 0.3 the wedges run from 0 to 0.125, to 0.25 and to 0.3. Steps of an eighth also meet each
    // corner of the square, so no wedge cuts one off.
    for (float from = 0; from < fillAmount; from += wedge) {
        const QuadCorner end = CornerAt(area, RimAt(std::min(from + wedge, fillAmount)), tint);
        const QuadCorner start = CornerAt(area, RimAt(from), tint);
        // The repeated last corner folds the quad into a triangle.
        list.DrawQuad(shown, GetEntity().World(), {CornerAt(area, Anchor::Centre, tint), start, end, end},
                      blend);
    }
}

}  // namespace ragtag
