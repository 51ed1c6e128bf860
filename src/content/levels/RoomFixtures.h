/// What makes a room a level: the start slots, wave areas, holes and the gate.
#pragma once

#include "content/levels/LevelPlan.h"

namespace ragtag {

class Entity;
class GateCompletedController;
class GroundPosSpawnZombieController;

void BuildStartSlot(Entity& root);
/// The area stands on the middle one of its cells, where the guide leads the squad.
Entity& AddWaveArea(Entity& root, const std::vector<Cell>& cells);
GroundPosSpawnZombieController& BuildHole(Entity& root);
void AddZombieGuide(Entity& root);
/// `root` stands on the threshold.
GateCompletedController& BuildGate(Entity& root);
/// One dark cover over the rectangle around the plan's hidden cells, if it has any.
void AddCover(Entity& root, const LevelPlan& plan);

}  // namespace ragtag
