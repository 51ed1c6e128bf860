#include "game/framework/SceneLoadManager.h"

#include "game/framework/CanvasManager.h"
#include "game/framework/PoolingManager.h"
#include "game/framework/TransitionFX.h"
#include "game/level/hud/GameplayMenu.h"

namespace ragtag {
namespace {

/// Before the load for the fade to close, and after it for the new scene to settle unseen.
constexpr float CoveredSeconds = 0.5f;

}  // namespace

void SceneLoadManager::Load(std::string_view name) {
    GameplayMenu::Statics().isGamePlay = false;
    isLoading = true;
    StartRoutine(LoadScene(name));
}

Routine SceneLoadManager::LoadScene(std::string_view name) {
    Log::Info("Scene {} is loading...", name);
    if (TransitionFX::Exists()) TransitionFX::Instance().StartFade();
    co_await RealSeconds(CoveredSeconds);

    PoolingManager::Instance().DisableAllObject();
    CanvasManager::ClearAllUI();
    Scene::LoadAsync(std::string(name));
    co_await Until([] { return !Scene::IsLoading(); });

    // Of two loads that overlap, the first to get here uncovers the screen.
    if (!std::exchange(isLoading, false)) co_return;
    co_await RealSeconds(CoveredSeconds);
    if (TransitionFX::Exists()) TransitionFX::Instance().EndFade();
}

}  // namespace ragtag
