/*
 * Stores for each node of a grid how far the nearest obstacle or the border is, up to
 * FarClearance, and answers from that where a footprint fits and how far it can go in a straight
 * line. Reset comes first, then Block for the obstacles, then FindRegions, whose result
 * NearestFreeNode reads. Block only ever lowers clearances, so removing an obstacle takes a new
 * Reset, and regions go stale with each further Block. Between nodes, Clearance interpolates, and
 * Gap builds on it for the other queries.
 */
#include "engine/navigation/ClearanceField.h"

namespace ragtag {
namespace {

/// No walker is large enough to care about anything farther off.
constexpr float FarClearance = 2.5f;
/// More than half the spacing, so that no region leaks through a thin wall.
constexpr float SlimmestWalker = 0.3f;
// Regions are numbered by node index, so a negative number cannot clash with one.
constexpr int NoRegion = -1;

// Keeps ClearFraction moving where the gap is zero or, within the leeway, negative.
constexpr float ShortestStride = 0.15f;
/// The solver lets bodies sink into walls a little, and the field is only exact along flat ones.
constexpr float Leeway = 0.03f;
// Within EndLength of either end of a line, so that a body pressed into a wall can still leave it
// or arrive there.
constexpr float LeewayAtEnds = 0.2f;
constexpr float EndLength = 0.4f;

constexpr int MostNudges = 4;
constexpr float SlopeProbe = 0.1f;

}  // namespace

void ClearanceField::Reset(const Rect& newArea) {
    // One more node than cells, and at least two, so that Clearance has a whole cell to
    // interpolate in. A width of 10.2 spacings takes 11 cells and 12 columns.
    columns = std::max(2, static_cast<int>(std::ceil(newArea.Size().x / Spacing)) + 1);
    rows = std::max(2, static_cast<int>(std::ceil(newArea.Size().y / Spacing)) + 1);
    area.min = newArea.min;
    // Taken from the last node, since rounding up may carry the grid past `newArea`.
    area.max = PositionOf(NodeCount() - 1);
    clearances.resize(NodeCount());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The border counts as a wall: its nodes get 0, and clearance grows by one spacing
            // with each node inwards.
            const int toBorder = std::min({column, row, columns - 1 - column, rows - 1 - row});
            clearances[row * columns + column] =
                std::min(static_cast<float>(toBorder) * Spacing, FarClearance);
        }
    }
}

void ClearanceField::Block(const Hull& obstacle) {
    // No clearance exceeds FarClearance, so nodes farther from the obstacle cannot be lowered by
    // it and are skipped.
    const Rect near = obstacle.Bounds().Expanded(FarClearance);
    const Vec2 first = (area.Clamp(near.min) - area.min) / Spacing;
    const Vec2 last = (area.Clamp(near.max) - area.min) / Spacing;
    for (int row = static_cast<int>(first.y); row <= static_cast<int>(last.y); ++row) {
        for (int column = static_cast<int>(first.x); column <= static_cast<int>(last.x); ++column) {
            const int node = row * columns + column;
            clearances[node] = std::min(clearances[node], obstacle.DistanceTo(PositionOf(node)));
        }
    }
}

void ClearanceField::FindRegions() {
    regions.assign(NodeCount(), NoRegion);
    const auto claim = [this](int node, int region) {
        if (regions[node] != NoRegion || clearances[node] < SlimmestWalker) return;
        regions[node] = region;
        flood.push_back(node);
    };
    for (int seed = 0; seed < NodeCount(); ++seed) {
        // Seeds ascend, so each region bears the number of its lowest node; a node that is claimed
        // already or too tight starts none.
        claim(seed, seed);
        while (!flood.empty()) {
            const int node = flood.back();
            flood.pop_back();
            // Border nodes are never claimed, so every neighbour exists.
            for (const int step : {-1, 1, -columns, columns}) claim(node + step, seed);
        }
    }
}

float ClearanceField::Clearance(Vec2 point) const {
    const Vec2 inside = area.Clamp(point);
    const Vec2 cell = (inside - area.min) / Spacing;
    // On the far border the cell would begin at the last column, with nothing to its right. With 5
    // columns, a `cell.x` of 4 gives column 3 and an `across` of 1 instead.
    const int column = std::min(static_cast<int>(cell.x), columns - 2);
    const int row = std::min(static_cast<int>(cell.y), rows - 2);
    const float* below = &clearances[row * columns + column];
    const float* above = below + columns;
    const float across = cell.x - static_cast<float>(column);
    return Lerp(Lerp(below[0], below[1], across), Lerp(above[0], above[1], across),
                cell.y - static_cast<float>(row));
}

float ClearanceField::Gap(Vec2 centre, const Footprint& footprint) const {
    // The footprint is measured as a circle at each end of its upright spine, and the tighter one
    // counts. A negative gap tells how deep it is in a wall.
    const Vec2 spine{0, footprint.halfSpine};
    return std::min(Clearance(centre - spine), Clearance(centre + spine)) - footprint.radius;
}

float ClearanceField::GapAtNode(int node, const Footprint& footprint) const {
    // Most nodes lie in the open or in a wall, where the exact figure does not matter.
    const float clearance = clearances[node];
    // Below the radius the result is negative whatever the spine adds, and its sign is all that
    // NearestFreeNode asks for.
    if (clearance >= FarClearance || clearance < footprint.radius) return clearance - footprint.radius;
    return Gap(PositionOf(node), footprint);
}

float ClearanceField::ClearFraction(Vec2 from, Vec2 to, const Footprint& footprint) const {
    const float length = Distance(from, to);
    // Equal points count as clear without a look at the gap, and would otherwise divide by zero
    // below.
    if (length == 0) return 1;
    float walked = 0;
    // Strides as far as the gap allows, since no wall should be nearer than that. On a line of
    // length 4 with gaps of 1, 0.5 and 0.05 at 0, 1 and 1.5, the next probe is at 1.65; a gap of
    // -0.1 there returns the last good probe, 1.5 / 4 = 0.375.
    for (float probe = 0;;) {
        const float gap = Gap(Lerp(from, to, probe / length), footprint);
        const bool isNearEnd = probe < EndLength || length - probe < EndLength;
        if (gap < -(isNearEnd ? LeewayAtEnds : Leeway)) return walked / length;
        if (probe >= length) return 1;
        walked = probe;
        // Capped at the length, so that the end itself is probed before the line counts as clear.
        probe = std::min(length, probe + std::max(gap, ShortestStride));
    }
}

std::optional<Vec2> ClearanceField::NudgedFree(Vec2 centre, const Footprint& footprint) const {
    // Runs once more than there are nudges, so that the last nudge is measured too.
    for (int nudge = 0; nudge <= MostNudges; ++nudge) {
        const float gap = Gap(centre, footprint);
        if (gap >= -Leeway) return centre;
        // One end of the spine has no clearance left at all here, so nudging gives up.
        if (gap <= -footprint.radius) break;
        const auto slope = [&](Vec2 probe) {
            return Gap(centre + probe, footprint) - Gap(centre - probe, footprint);
        };
        // Moves up the slope by just what is missing: a gap of -0.1 moves the centre by 0.1. On
        // level ground the slope normalizes to zero and the centre stays put.
        centre += Vec2{slope({SlopeProbe, 0}), slope({0, SlopeProbe})}.Normalized() * -gap;
    }
    return std::nullopt;
}

std::optional<int> ClearanceField::NearestFreeNode(Vec2 centre, const Footprint& footprint,
                                                   std::optional<int> region) const {
    const Vec2 inside = area.Clamp(centre);
    const int middleColumn = static_cast<int>(std::lround((inside.x - area.min.x) / Spacing));
    const int middleRow = static_cast<int>(std::lround((inside.y - area.min.y) / Spacing));
    std::optional<int> nearest;
    // Infinite until a node fits, so the rings keep growing over the whole grid. After that, a
    // best distance of 2.2 spacings still lets ring 3 be searched, but not ring 4, whose nodes are
    // at least 3.5 spacings away.
    float nearestDistance = INFINITY;
    const auto consider = [&](int column, int row) {
        if (column < 0 || column >= columns || row < 0 || row >= rows) return;
        const int node = row * columns + column;
        if (regions[node] == NoRegion || (region && regions[node] != *region)) return;
        const float distance = Distance(PositionOf(node), inside);
        // The cheap distance test comes first and spares most gap lookups; of equally near nodes
        // the first one stays.
        if (distance >= nearestDistance || GapAtNode(node, footprint) < 0) return;
        nearest = node;
        nearestDistance = distance;
    };
    // Square rings outwards, until none can hold anything nearer.
    for (int ring = 0;
         ring < std::max(columns, rows) && static_cast<float>(ring - 1) * Spacing < nearestDistance; ++ring) {
        // Corners come up twice, which changes nothing, and `consider` turns away positions
        // outside the grid.
        for (int along = -ring; along <= ring; ++along) {
            consider(middleColumn + along, middleRow - ring);
            consider(middleColumn + along, middleRow + ring);
            consider(middleColumn - ring, middleRow + along);
            consider(middleColumn + ring, middleRow + along);
        }
    }
    return nearest;
}

}  // namespace ragtag
