/*
 * Runs the registration functions of the content in one pass, from the scenes and levels to the
 * item effects and booster screens, with the layer matrix set up ahead of them.
 */
#include "content/Content.h"

#include "content/actors/ActorExtras.h"
#include "content/actors/Enemies.h"
#include "content/actors/Heroes.h"
#include "content/effects/Effects.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/Levels.h"
#include "content/scenes/Scenes.h"
#include "content/screens/achievements/AchievementScreens.h"
#include "content/screens/characters/CharacterScreens.h"
#include "content/screens/common/CommonScreens.h"
#include "content/screens/home/HomeScreen.h"
#include "content/screens/items/ItemScreens.h"
#include "content/screens/level/LevelScreens.h"
#include "content/screens/rewards/RewardScreens.h"
#include "content/services/Services.h"
#include "game/framework/Layers.h"

namespace ragtag {

void RegisterContent() {
    Layers::SetUpMatrix();
    RegisterScenes();
    RegisterLevels();
    RegisterLevelObjects();
    RegisterCommonScreens();
    RegisterHomeScreens();
    RegisterCharacterScreens();
    RegisterLevelScreens();
    RegisterAchievementScreens();
    RegisterServiceObjects();
    // Separate from `RegisterEnemies`, but the zombies depend on it: a zombie holds just the paths
    // of its flung parts, and the prefabs behind those paths are registered here.
    RegisterFlungParts();
    RegisterEnemies();
    RegisterHeroes();
    RegisterBursts();
    RegisterAuras();
    RegisterItemEffects();
    RegisterItemShops();
    RegisterRewardScreens();
    RegisterBoosterScreens();
}

}  // namespace ragtag
