/*
 * Collects tiles in the entity's own space and draws those that the view touches. Add converts a
 * sprite's bounds to world units and passes them to AddStretched, which sorts tiles into an opaque
 * and a blended list. Draw goes through the opaque list first, so blended tiles come after it
 * whatever the order of adding.
 */
#include "engine/render/TileLayer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

/// Rounding must not leave neighbours a hair apart, or a row of pixels could fall between them.
Vec2 Snapped(Vec2 point) {
    constexpr float stepsPerUnit = 1000;
    return Vec2{std::round(point.x * stepsPerUnit), std::round(point.y * stepsPerUnit)} / stepsPerUnit;
}

}  // namespace

void TileLayer::Add(const Sprite& sprite, Vec2 position, Color tint) {
    AddStretched(sprite,
                 {position + sprite.bounds.min * WorldUnitsPerArtUnit,
                  position + sprite.bounds.max * WorldUnitsPerArtUnit},
                 tint);
}

void TileLayer::AddStretched(const Sprite& sprite, const Rect& area, Color tint) {
    // Must run before the tile is added: the first tile replaces `extent` instead of growing it,
    // or the box would also take in its initial value.
    extent = opaque.empty() && blended.empty() ? area : extent.Including(area.min).Including(area.max);
    // Even an opaque sprite needs blending once its tint lets something through.
    auto& tiles = sprite.isOpaque && tint.a >= 1 ? opaque : blended;
    tiles.push_back({&sprite, {Snapped(area.min), Snapped(area.max)}, tint});
}

Rect TileLayer::Bounds() const { return GetEntity().World().Bounds(extent); }

void TileLayer::Draw(DrawList& list) const {
    const Affine& world = GetEntity().World();
    // Brings the view into the tiles' space once, rather than each tile into the world.
    const Rect view = world.Inverse().Bounds(list.View());
    const auto draw = [&](const std::vector<Tile>& tiles, Blend blend) {
        for (const Tile& tile : tiles) {
            if (!tile.area.Overlaps(view)) continue;
            list.DrawStretched(*tile.sprite, world, tile.area, tile.tint, blend, WorldUnitsPerArtUnit);
        }
    };
    draw(opaque, Blend::Opaque);
    draw(blended, Blend::Normal);
}

}  // namespace ragtag
