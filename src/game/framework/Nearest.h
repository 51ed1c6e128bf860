/// The one search for whatever is closest.
#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace ragtag {

/// The nearest of some pointers or references to things with a `Position()` that `accept` lets through: the
/// first of equals, or null. `accept` is only asked about those that would be the nearest so far.
template <class Range, class Accept>
auto Nearest(const Range& candidates, Vec2 to, Accept accept) {
    decltype(&**std::begin(candidates)) nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& candidate : candidates) {
        if (!candidate) continue;
        const float distance = (candidate->Position() - to).LengthSquared();
        if (distance >= best || !accept(*candidate)) continue;
        nearest = &*candidate;
        best = distance;
    }
    return nearest;
}

template <class Range>
auto Nearest(const Range& candidates, Vec2 to) {
    return Nearest(candidates, to, [](const auto&) { return true; });
}

}  // namespace ragtag
