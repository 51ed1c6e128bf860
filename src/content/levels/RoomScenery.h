/// Turns a floor plan into a room: floor, walls with height, decals and props, and what makes them solid.
#pragma once

#include "content/levels/LevelPlan.h"

namespace ragtag {

class Entity;

void BuildRoomScenery(Entity& root, const LevelPlan& plan);
/// A sprite that stands in a cell and stops feet, but neither shots nor sight.
Entity& AddObstacle(Entity& root, Cell cell, std::string_view sprite);

}  // namespace ragtag
