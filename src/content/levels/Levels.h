/// The level layouts as prepared objects, "Levels/Level_1" and onwards.
#pragma once

#include "content/levels/LevelPlan.h"

namespace ragtag {

class Entity;

void BuildLevel(Entity& root, const LevelPlan& plan);
void RegisterLevels();

}  // namespace ragtag
