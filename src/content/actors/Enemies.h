/// The pools of the zombies, the bosses and what they leave in a level.
#pragma once

namespace ragtag {

void RegisterEnemies();
/// The poison flask and the bomber's blast. `RegisterEnemies` calls it.
void RegisterEnemyHazards();

}  // namespace ragtag
