/// The many sprites of a floor or a wall, which never move, as one renderer.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace ragtag {

/// Only tiles in view are drawn. Opaque ones come first and are not blended, which is what makes a floor
/// cheap without a graphics card; the others follow. Within each kind, later tiles lie on top.
class TileLayer : public Renderer {
public:
    explicit TileLayer(SortingLayer layer = SortingLayer::Floor, int order = 0) { SetSorting(layer, order); }

    /// At its own size with its pivot, for a `data-tile` the top left corner, at the local `position`.
    void Add(const Sprite& sprite, Vec2 position, Color tint = {});
    /// Stretched over the local `area`.
    void AddStretched(const Sprite& sprite, const Rect& area, Color tint = {});

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    struct Tile {
        const Sprite* sprite;
        Rect area;
        Color tint;
    };

    std::vector<Tile> opaque;
    std::vector<Tile> blended;
    Rect extent;
};

}  // namespace ragtag
