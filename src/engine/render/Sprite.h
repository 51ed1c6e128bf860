/// A named piece of baked art, and how to find one. None of this needs a window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace ragtag {

/// Sprites are measured in the units of their SVG source. On a screen that is one pixel of the layout; in
/// the world it is this much.
constexpr float WorldUnitsPerArtUnit = 0.01f;

/// The borders of a nine-slice, which keep their size when the middle stretches.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsSet() const { return left + top + right + bottom > 0; }
};

struct Sprite {
    std::string name;
    Rect bounds{};  ///< What it paints, in art units with y up and the pivot at 0,0.
    Slice slice{};
    float density = 1;
    bool isTile = false;          ///< Cut to meet its neighbours without a seam.
    bool isOpaque = false;        ///< Nothing shows through anywhere in its bounds.
    std::vector<Image> images{};  ///< Coarsest first; none when the sprite paints nothing.

    Vec2 Size() const { return bounds.Size(); }
};

/// The sprite "<group>/<sheet>/<part>". It lives as long as the process, so keep the pointer rather than
/// looking it up every frame. A missing one logs an error, once, and gives a sprite that draws nothing.
const Sprite& GetSprite(std::string_view name);

/// Null, and no error, when there is no such sprite.
const Sprite* FindSprite(std::string_view name);

/// The names that start with `prefix`, in alphabetical order.
std::vector<std::string> SpriteNames(std::string_view prefix = "");

}  // namespace ragtag
