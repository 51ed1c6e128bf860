/// The scene that holds both the home screen and level play.
#include "content/scenes/Scenes.h"
#include "content/screens/characters/HeroWidgets.h"
#include "content/screens/common/CommonScreens.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/CameraShake.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/config/GameConfiguration.h"
#include "game/level/flow/LevelZombieManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/missions/MissionIngameManager.h"
#include "game/level/parts/CameraController.h"
#include "game/level/parts/TimeManager.h"
#include "game/services/ads/InSceneAds.h"

namespace ragtag {
namespace {

// The camera parts share one entity, and the controller reaches the others through the references
// set here. The camera is added before its size is set, since the size is written through that
// same reference.
void BuildCamera(Entity& root) {
    auto& controller = root.Add<CameraController>();
    controller.mainCamera = root.Add<Camera>();
    controller.mainCamera->orthographicSize = GameConfiguration::OriginalOrthorSizeCamera;
    controller.cameraFollow = root.Add<CameraFollow>();
    controller.cameraShake = root.Add<CameraShake>();
    root.Add<InSceneAdsStarter>();
}

void BuildLevelManager(Entity& root) {
    root.Add<TimeManager>();
    root.Add<MissionIngameManager>();
    auto& manager = root.Add<ZombieModeManager>();
    manager.centralPosCharacter = root.AddChild("SquadCentre");
    manager.lockOnObj = root.AddChild("TargetMarker");
    // The marker starts switched off, so it stays unseen until something activates it.
    manager.lockOnObj->SetActive(false);
    manager.lockOnSkeleton = manager.lockOnObj->Add<SkeletonModel>("props/lock_on");
    manager.lockOnSkeleton->SetSorting(SortingLayer::Effect);
}

}  // namespace

// The camera, the level and its manager are siblings under the root. The hero icons, the screen
// stack and the level are all in place before `BuildLevelManager` runs; moving that call up would
// let its menu open before they exist.
void BuildMainScene(Entity& root) {
    // In the order they are created: the level manager opens a menu that asks about the loaded level.
    BuildCamera(root.AddChild("Camera"));
    BuildDarkness(root.AddChild("Darkness"));
    AddHeroIcons(root);
    AddScreenStack(root);
    AddRewardFlyIn(root);
    root.AddChild("Level").Add<LevelZombieManager>();
    BuildLevelManager(root.AddChild("LevelManager"));
}

}  // namespace ragtag
