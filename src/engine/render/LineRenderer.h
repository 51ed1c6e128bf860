/// A ribbon through a list of points: beams, lightning and guide lines.
#pragma once

#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace ragtag {

class LineRenderer : public Renderer {
public:
    LineRenderer() { sortingLayer = SortingLayer::Effect; }

    /// In the world, wherever the entity is.
    std::vector<Vec2> points;
    float width = 0.2f;
    Color color;
    Blend blend = Blend::Normal;
    /// Runs along the line from its left edge to its right; without one the line is plain colour.
    const Sprite* sprite = nullptr;
    /// How many times the sprite repeats over the whole line.
    float textureScale = 1;
    /// Where in the sprite the line begins, in repeats. Lowering it moves the pattern towards the last point.
    float textureOffset = 0;

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    /// From a point to the ribbon's left edge.
    Vec2 SideAt(size_t point) const;
    void DrawSegment(DrawList& list, size_t from, float startU, float endU) const;
};

}  // namespace ragtag
