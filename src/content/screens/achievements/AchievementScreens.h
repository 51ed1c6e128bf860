/// The achievements' list, and the notices that tell of them on any screen.
#pragma once

namespace ragtag {

class Entity;

void RegisterAchievementScreens();
/// For the start scene: the achievement manager with its notices, and the controller.
void AddAchievements(Entity& managers);

}  // namespace ragtag
