/// Draws one sprite in the world, with its pivot on the entity.
#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace ragtag {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string_view spriteName, SortingLayer layer = SortingLayer::Character,
                            int order = 0);

    const Sprite* sprite = nullptr;
    Color color;
    Blend blend = Blend::Normal;
    /// In world units, instead of the sprite's own. The sprite stretches (a nine-slice only in its middle)
    /// about its pivot, so a bar with the pivot on its left edge grows to the right.
    std::optional<Vec2> size;
    /// Fills `size` by repeating the sprite instead of stretching it.
    bool tiled = false;

    void SetSprite(std::string_view spriteName) { sprite = &GetSprite(spriteName); }

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    Affine ArtToWorld() const;
    Rect ArtArea() const;
};

}  // namespace ragtag
