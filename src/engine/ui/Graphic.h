/// The base of whatever is drawn on a screen.
#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"

namespace ragtag {

class DrawList;

class Graphic : public Widget {
public:
    Color color;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// `tint` is `color` faded by the groups above. The list's view is in layout units; start from
    /// `GetEntity().World()`. Drawing must not change the game.
    virtual void Draw(DrawList& list, Color tint) const = 0;
};

/// Draws every canvas over what the list holds.
void DrawScreens(DrawList& list);

}  // namespace ragtag
