/// The prepared objects that come to the squad's aid: teammates and their ship, the crate, turrets and drones.
#pragma once

#include "engine/scene/Entity.h"
#include "game/combat/allies/TypeTurret.h"

namespace ragtag {

void RegisterAllies();
void BuildTurret(Entity& root, TypeTurret type);
void BuildDrone(Entity& root);

}  // namespace ragtag
