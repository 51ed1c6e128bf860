/// The one convex shape that every collider is made of: a point, segment or quad, grown by a radius.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace ragtag {

struct Hull {
    std::array<Vec2, 4> corners;
    /// 1 for a circle, 2 for a capsule or an edge, 4 for a box.
    int count = 1;
    float radius = 0;

    static Hull Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
    static Hull Segment(Vec2 from, Vec2 to, float radius) { return {{from, to}, 2, radius}; }
    static Hull Box(const Rect& box, float radius);

    /// A round outline stays round: it grows with the larger of the two scales.
    Hull Mapped(const Affine& map) const;
    Hull Moved(Vec2 shift) const;
    Rect Bounds() const;
    /// From the outline to the point; negative inside.
    float DistanceTo(Vec2 point) const;
};

/// The fraction of `travel` after which `moving` first touches `still`: 0 when it does from the start.
std::optional<float> FirstTouch(const Hull& moving, Vec2 travel, const Hull& still);

}  // namespace ragtag
