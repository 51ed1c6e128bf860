/*
 * Turns a level number into a prefab path, spawns that layout under this entity and sends the
 * tracking events for the level's start. Creation loads the current level at once. A later load
 * finds a layout in place, so it destroys that one and leaves the new one to a routine a frame
 * later. `LoadLevel` runs the same path inside a fade and lifts the fade shortly afterwards.
 */
#include "game/level/flow/LevelZombieManager.h"

#include "engine/scene/Prefabs.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/TransitionFX.h"
#include "game/savegame/GameData.h"
#include "game/services/analytics/TrackingManager.h"

namespace ragtag {
namespace {

void ReportStart() {
    GameData& data = *GameData::I();
    auto& tracking = TrackingManager::Instance();
    const int number = data.CurrentLevel() + 1;
    tracking.TrackEvent("world_start", {{"start_world_id_retry", number}});
    tracking.TrackEvent(fmt::format("world_retry_{}", number));
    // Both values count from 0. With `LevelUnlocked` at 3, a first start of level index 4 passes,
    // reports world 5 and raises the value to 4, so a retry returns here.
    if (data.CurrentLevel() <= data.LevelUnlocked()) return;
    tracking.TrackEvent(fmt::format("world_start_{}", number));
    data.SetLevelUnlocked(data.LevelUnlocked() + 1);
    tracking.TrackEvent("world_start", {{"start_world_id", number}});
}

}  // namespace

int LevelZombieManager::LevelNumber() {
    return std::clamp(GameData::I()->CurrentLevel() + 1, 1, GameConfiguration::TotalLevel);
}

std::string LevelZombieManager::LevelLabel() { return fmt::format("LEVEL {}", LevelNumber()); }

void LevelZombieManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (!IsDestroyed()) Load(LevelNumber());
}

void LevelZombieManager::Load(int indexLevel) {
    linkLevel = fmt::format("{}{}", linkResoureLevel, indexLevel);
    if (ObjLevel) {
        ObjLevel->Destroy();
        // Waiting a frame keeps the old and the new layout from being swapped within one frame.
        return StartRoutine("DelayLoadScene", DelayLoadScene());
    }
    InstantiateLayout();
    ReportStart();
}

void LevelZombieManager::InstantiateLayout() {
    if (Prefabs::Exists(linkLevel)) ObjLevel = Prefabs::Instantiate(linkLevel, GetEntity());
}

Routine LevelZombieManager::DelayLoadScene() {
    co_await NextFrame();
    InstantiateLayout();
}

void LevelZombieManager::LoadLevel(int indexLevel) {
    TransitionFX::Instance().StartFade({*this, [this, indexLevel] {
                                            Load(indexLevel);
                                            StartRoutine("DelayShowEndFade", DelayShowEndFade());
                                        }});
}

Routine LevelZombieManager::DelayShowEndFade() {
    co_await Seconds(0.2f);
    TransitionFX::Instance().EndFade();
}

}  // namespace ragtag
