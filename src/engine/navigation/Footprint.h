/// The room that a walker takes up around its position: an upright capsule.
#pragma once

#include "engine/core/Math.h"

namespace ragtag {

struct Footprint {
    /// From the walker's position to the capsule's centre.
    Vec2 offset;
    float radius = 0.5f;
    /// From the centre to the centre of either round end.
    float halfSpine = 0;

    static constexpr Footprint OfCapsule(Vec2 size, Vec2 offset) {
        return {offset, size.x / 2, std::max(0.0f, (size.y - size.x) / 2)};
    }
};

}  // namespace ragtag
