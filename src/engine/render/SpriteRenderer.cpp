/*
 * Draws a sprite at its own size, stretched or tiled, under the entity's transform. Bounds and
 * Draw share ArtToWorld and ArtArea, so the box follows what is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

namespace ragtag {

SpriteRenderer::SpriteRenderer(std::string_view spriteName, SortingLayer layer, int order) {
    SetSprite(spriteName);
    SetSorting(layer, order);
}

Rect SpriteRenderer::Bounds() const { return ArtToWorld().Bounds(ArtArea()); }

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite) return;
    if (!size) {
        list.DrawSprite(*sprite, ArtToWorld(), color, blend);
    } else if (tiled) {
        list.DrawTiled(*sprite, ArtToWorld(), ArtArea(), color, blend);
    } else {
        list.DrawStretched(*sprite, ArtToWorld(), ArtArea(), color, blend);
    }
}

Affine SpriteRenderer::ArtToWorld() const {
    const Affine& world = GetEntity().World();
    // Only the axes are scaled: the origin is already in world units.
    return {world.xAxis * WorldUnitsPerArtUnit, world.yAxis * WorldUnitsPerArtUnit, world.origin};
}

Rect SpriteRenderer::ArtArea() const {
    if (!sprite) return {};
    if (!size || sprite->images.empty()) return sprite->bounds;
    // A sprite 200 art units wide with a `size` of 3 gets 3 / 200 / 0.01 = 1.5, so bounds from
    // -100 to 100 become -150 to 150, which is 3 world units.
    const Vec2 stretch = Vec2{size->x / sprite->Size().x, size->y / sprite->Size().y} / WorldUnitsPerArtUnit;
    return {sprite->bounds.min * stretch, sprite->bounds.max * stretch};
}

}  // namespace ragtag
