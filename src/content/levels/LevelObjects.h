/// The things that a level file can stand on its floor. Each builder fills an entity that is already in
/// place.
#pragma once

#include "content/levels/LevelPlan.h"
#include "engine/core/Callback.h"

namespace ragtag {

class Entity;
class MissionInLevelController;

/// The pools of what is dropped into a level during play.
void RegisterLevelObjects();

void BuildWoodBox(Entity& root);
/// `zombieHealth` is that of the room's common zombie, which the blast is enough for.
void BuildDynamiteBox(Entity& root, int zombieHealth);
void BuildChest(Entity& root);
void BuildBomb(Entity& root);
/// `onExploded` clears the rubble.
void BuildBombTarget(Entity& root, Callback<> onExploded);
/// A turret, a drone, an ad chest or a pickup.
void BuildPlacedThing(Entity& root, const PlacedThing& thing, int zombieHealth);
/// The solid object stands in the middle of the entity's cell.
MissionInLevelController& BuildMission(Entity& root, LevelType levelType, const MissionPlan& mission);

}  // namespace ragtag
