/// Keeps an entity's active children in a row, a column or a grid, closing the gap when one is hidden.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

/// Sizes its own rectangle to the cells, so it grows around its pivot. A short last row is centred.
class GridLayout : public Component {
public:
    static constexpr int OneRow = 0;

    /// `pitch` is from one cell's centre to the next: the cell and its gap.
    GridLayout(int columns, Vec2 pitch) : columns(columns), pitch(pitch) {}

    /// Happens by itself at the end of each frame; call it to use the children's positions sooner.
    void Arrange();

    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }

private:
    int columns;
    Vec2 pitch;
};

}  // namespace ragtag
