/// A* over a clearance field. It keeps its working memory from one search to the next.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/ClearanceField.h"

namespace ragtag {

class PathSearch {
public:
    /// Fills `corners` with the turns of the way, the last one first. A way to a place that cannot be reached
    /// ends as near to it as can be. It is empty only when the footprint fits nowhere.
    void Find(const ClearanceField& field, Vec2 from, Vec2 to, const Footprint& footprint,
              std::vector<Vec2>& corners);

private:
    struct Node {
        /// The rest is left over from an earlier search unless this is the current one.
        std::uint32_t search = 0;
        int parent = -1;
        float cost = 0;
        float gap = 0;
        bool isClosed = false;
    };
    struct Opening {
        float estimate;
        int node;

        auto operator<=>(const Opening&) const = default;
    };

    /// Returns the goal, or the node that came nearest to it.
    int Explore(const ClearanceField& field, int start, int goal, const Footprint& footprint);
    Node& Visit(const ClearanceField& field, int node, const Footprint& footprint);

    std::vector<Node> nodes;
    std::vector<Opening> open;
    std::uint32_t search = 0;
};

}  // namespace ragtag
