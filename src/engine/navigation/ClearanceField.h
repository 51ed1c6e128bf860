/// A grid that knows, at each node, how far the nearest obstacle is. One grid thus serves walkers of any
/// size.
#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/Footprint.h"
#include "engine/physics/Hull.h"

namespace ragtag {

/// All points are centres of footprints. The border of the area is a wall.
class ClearanceField {
public:
    static constexpr float Spacing = 0.5f;

    /// A scan is `Reset`, `Block` for each obstacle, then `FindRegions`.
    void Reset(const Rect& newArea);
    void Block(const Hull& obstacle);
    void FindRegions();

    /// The gap between the footprint and the nearest obstacle; negative when they overlap.
    float Gap(Vec2 centre, const Footprint& footprint) const;
    bool IsLineClear(Vec2 from, Vec2 to, const Footprint& footprint) const {
        return ClearFraction(from, to, footprint) == 1;
    }
    /// How much of the line can be walked. A walker that leans on a wall may start and end there.
    float ClearFraction(Vec2 from, Vec2 to, const Footprint& footprint) const;
    /// Nudges a footprint that grazes an obstacle until it is free. Empty when it lies too deep for that.
    std::optional<Vec2> NudgedFree(Vec2 centre, const Footprint& footprint) const;
    /// The nearest node where the footprint fits, within one region if one is given.
    std::optional<int> NearestFreeNode(Vec2 centre, const Footprint& footprint,
                                       std::optional<int> region = {}) const;

    int Columns() const { return columns; }
    int NodeCount() const { return columns * rows; }
    Vec2 PositionOf(int node) const {
        return area.min +
               Vec2{static_cast<float>(node % columns), static_cast<float>(node / columns)} * Spacing;
    }
    float GapAtNode(int node, const Footprint& footprint) const;
    /// Nodes between which no walker can pass are in different regions.
    int RegionOf(int node) const { return regions[node]; }

private:
    float Clearance(Vec2 point) const;

    Rect area;
    int columns = 0;
    int rows = 0;
    std::vector<float> clearances;
    std::vector<int> regions;
    std::vector<int> flood;
};

}  // namespace ragtag
