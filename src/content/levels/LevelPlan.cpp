/*
 * Looks up glyphs and converts between cells and world positions, and loads a plan by its number.
 * Rows count downwards while the world's y grows upwards, hence the minus signs in both
 * conversions.
 */
#include "content/levels/LevelPlan.h"

#include <fmt/core.h>

#include "engine/core/Assets.h"

namespace ragtag {

char LevelPlan::At(Cell cell) const {
    const bool inside = cell.row >= 0 && cell.row < Rows() && cell.column >= 0 && cell.column < Columns();
    return inside ? rows[cell.row][cell.column] : Glyph::Outside;
}

// A gate counts as wall, and so does everything beyond the plan, by way of `At`.
bool LevelPlan::IsWall(Cell cell) const {
    const char glyph = At(cell);
    return glyph == Glyph::Wall || glyph == Glyph::Outside || glyph == Glyph::Gate;
}

std::vector<Cell> LevelPlan::Cells() const {
    std::vector<Cell> cells;
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column) cells.push_back({column, row});
    }
    return cells;
}

std::vector<Cell> LevelPlan::CellsOf(char glyph) const {
    std::vector<Cell> cells = Cells();
    std::erase_if(cells, [&](Cell cell) { return At(cell) != glyph; });
    return cells;
}

// Cell (0, 0) has its centre at (1, -1).
Vec2 LevelPlan::Centre(Cell cell) {
    return Vec2{static_cast<float>(cell.column) + 0.5f, -static_cast<float>(cell.row) - 0.5f} * CellSize;
}

// Rounds down rather than towards zero, so x = -0.5 gives column -1 and not 0.
Cell LevelPlan::CellAt(Vec2 position) {
    return {static_cast<int>(std::floor(position.x / CellSize)),
            static_cast<int>(std::floor(-position.y / CellSize))};
}

LevelPlan LoadLevelPlan(int number) {
    const std::string file = fmt::format("levels/{:03}.level", number);
    return ParseLevel(file, ReadAsset(file));
}

}  // namespace ragtag
