/*
 * Finds a way over the nodes of a clearance field and reduces it to its turns. `Find` picks free
 * nodes near both ends, `Explore` runs A* between them, and the parent links left in `nodes` are
 * then followed back from the end. That yields the last corner first, the order in which
 * `NavAgent` pops them.
 */
#include "engine/navigation/PathSearch.h"

#include <functional>
#include <utility>

namespace ragtag {
namespace {

constexpr float Diagonal = std::numbers::sqrt2_v<float>;
/// Walking closer to a wall than this costs extra, so that ways swing wide of corners.
constexpr float ComfortableGap = 0.4f;
constexpr float WallHuggingCost = 1.5f;
/// Overrating the rest of the way a little explores far fewer nodes for a way that is barely longer.
constexpr float Eagerness = 1.3f;

struct Move {
    int x;
    int y;
};
constexpr Move Moves[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// The shortest walk in straight and diagonal steps, walls ignored: 5 across and 3 up take 3
// diagonal and 2 straight steps, 5 + 0.414 * 3 = 6.24.
float StepsBetween(int a, int b, int columns) {
    const auto across = static_cast<float>(std::abs(a % columns - b % columns));
    const auto up = static_cast<float>(std::abs(a / columns - b / columns));
    return std::max(across, up) + (Diagonal - 1) * std::min(across, up);
}

}  // namespace

void PathSearch::Find(const ClearanceField& field, Vec2 from, Vec2 to, const Footprint& footprint,
                      std::vector<Vec2>& corners) {
    corners.clear();
    const auto start = field.NearestFreeNode(from, footprint);
    if (!start) return;
    const int goal = field.NearestFreeNode(to, footprint, field.RegionOf(*start)).value_or(*start);

    // No step has a difference of 0, so the end node is kept. With 10 columns the way 11, 12, 13,
    // 23 gives 23, 13, 11: node 12 lies on a straight run.
    int heading = 0;
    for (int node = Explore(field, *start, goal, footprint); node != -1; node = nodes[node].parent) {
        const int parent = nodes[node].parent;
        if (std::exchange(heading, parent - node) != parent - node || parent == -1)
            corners.push_back(field.PositionOf(node));
    }
}

PathSearch::Node& PathSearch::Visit(const ClearanceField& field, int node, const Footprint& footprint) {
    if (nodes[node].search != search)
        nodes[node] = {search, -1, INFINITY, field.GapAtNode(node, footprint), false};
    return nodes[node];
}

int PathSearch::Explore(const ClearanceField& field, int start, int goal, const Footprint& footprint) {
    const int columns = field.Columns();
    // Raising the number outdates the old records without clearing them. New records carry 0, so
    // the first search has to run as 1.
    ++search;
    nodes.resize(field.NodeCount());
    Visit(field, start, footprint).cost = 0;
    open.assign(1, {0, start});
    const auto fits = [&](int node) { return Visit(field, node, footprint).gap >= 0; };

    int nearest = start;
    while (!open.empty() && nearest != goal) {
        std::ranges::pop_heap(open, std::greater{});
        const int node = open.back().node;
        open.pop_back();
        // A node is pushed again when a cheaper way to it turns up; the entries left over are
        // dropped here.
        if (std::exchange(nodes[node].isClosed, true)) continue;
        if (StepsBetween(node, goal, columns) < StepsBetween(nearest, goal, columns)) nearest = node;

        // Nothing fits on the border, so every neighbour exists.
        for (const auto [x, y] : Moves) {
            const int next = node + y * columns + x;
            // A diagonal step also needs both nodes beside it, or the walker would cut a corner.
            // `fits` refreshes the record too, which `nodes[next]` relies on.
            if (!fits(next) || !fits(node + x) || !fits(node + y * columns)) continue;
            Node& neighbour = nodes[next];
            const float stride = x != 0 && y != 0 ? Diagonal : 1;
            const float cost =
                nodes[node].cost + stride * (neighbour.gap < ComfortableGap ? WallHuggingCost : 1);
            // As estimates are overrated, a closed node may still be offered a cheaper way.
            // Refusing it means that no node is expanded twice.
            if (neighbour.isClosed || cost >= neighbour.cost) continue;
            neighbour.cost = cost;
            neighbour.parent = node;
            open.push_back({cost + Eagerness * StepsBetween(next, goal, columns), next});
            std::ranges::push_heap(open, std::greater{});
        }
    }
    return nearest;
}

}  // namespace ragtag
