/// Lays out posed rigs in rows and saves them as one picture.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ragtag {

class Entity;
class SkeletonModel;

/// Needs an `Application` that is not stepped meanwhile.
class ContactSheet {
public:
    void NewRow() { rows.emplace_back(); }
    /// Adds the rig as it looks `time` seconds into the animation.
    void Add(const std::string& rig, const std::string& skin, std::string_view animation, float time,
             std::string label);
    /// `scale` is in pixels to the art unit.
    void Save(const std::string& path, float scale) const;

private:
    struct Cell {
        SkeletonModel* model;
        /// The hitboxes that are striking, in art units.
        std::vector<Rect> strikes;
        std::string label;
    };
    using Row = std::vector<Cell>;

    /// The room that each cell of the row gets, in art units about the feet.
    static Rect CellBounds(const Row& row);

    std::vector<Row> rows;
};

}  // namespace ragtag
