/// The prepared objects that come to the squad's aid: teammates and their ship, the crate, turrets and
/// drones.
#pragma once

#include "engine/scene/Entity.h"
#include "game/combat/allies/TypeTurret.h"

namespace ragtag {

void RegisterAllies();
void BuildTurret(Entity& root, TypeTurret type);
/// `zombieHealth` is that of the room's common zombie, which its firepower keeps up with.
void BuildDrone(Entity& root, int zombieHealth);

}  // namespace ragtag
