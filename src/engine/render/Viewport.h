/// The size of what the game is shown on. The window keeps it up to date; a run without one sets it at will.
#pragma once

#include "engine/core/AppLocal.h"
#include "engine/core/Math.h"

namespace ragtag {

/// Points on it are in pixels from the bottom left, y up.
struct Viewport {
    int width = 1920;
    int height = 1080;

    static Viewport& Get() { return AppLocal<Viewport>(); }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float Aspect() const { return Size().x / Size().y; }
};

}  // namespace ragtag
