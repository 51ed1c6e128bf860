/*
 * Waits out the logo, reads the rigs, starts the menu music and waits longer when a launch ad may
 * show. The internet test then decides between the no-internet panel and the home scene. A retry
 * runs the same test after a short delay, so it ends in one of the same two ways.
 */
#include "game/framework/SplashSceneManager.h"

#include "engine/core/Assets.h"
#include "engine/skeleton/Rig.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/AudioManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/services/NetworkManager.h"
#include "game/services/ads/AppOpenAdManager.h"
#include "game/services/ads/InSceneAds.h"
#include "game/services/promotion/MoregameManager.h"

namespace ragtag {
namespace {

constexpr float LogoSeconds = 3;
constexpr float LaunchAdSeconds = 2;
constexpr float RetrySeconds = 0.1f;

/// Behind the logo, so that no boss or new kind of zombie is read from its file in the middle of a fight.
void ReadAllRigs() {
    for (const std::string& name : ListAssets("rigs", ".rig")) GetRig(name);
}

}  // namespace

void SplashSceneManager::OnStart() {
    InSceneAdsStarter::StartService();
    StartRoutine(Splash());
}

Routine SplashSceneManager::Splash() {
    co_await Seconds(LogoSeconds);
    // There is no wait inside this call, so the frame lasts until the last rig is read; the logo
    // has had its time by then.
    ReadAllRigs();
    if (AudioManager::Exists()) AudioManager::Instance().PlayMusic("BGMenu");
    if (AppOpenAdManager::Instance().canShowFirstTime) co_await Seconds(LaunchAdSeconds);
    GoOnIfOnline();
}

void SplashSceneManager::CheckRetry() {
    CallAfter(RetrySeconds, [this] { GoOnIfOnline(); });
}

void SplashSceneManager::GoOnIfOnline() {
    // Leaving here keeps the logo up and starts no load, so the test can be repeated through
    // `CheckRetry`.
    if (API::HasTurnOffInternet()) return NetworkManager::Instance().ShowPanel();
    logo->SetActive(false);
    if (!AppOpenAdManager::Instance().splAdsShowed) MoregameManager::Instance().ShowMoregameFull({});
    SceneLoadManager::Instance().LoadSceneHome();
}

void SplashSceneManager::GiveAllMoney() {
    // Both balances are set to this amount, not raised by it.
    constexpr std::int64_t fortune = 1'000'000'000;
    GameData::I()->SetCoin(fortune);
    GameData::I()->SetDiamond(fortune);
}

void SplashSceneManager::UnlockAllCharacters() {
    GameData& data = *GameData::I();
    for (const int id : GameConfiguration::listIDCharacter) {
        data.SetCharacterAvailable(id);
        data.UnlockCharacter(id);
    }
    for (const auto& [id, skins] : data.ListSkinCharacterNotUnlock()) {
        for (const int skin : skins) data.UnlockSkinByIdCharacterNotSelected(id, skin);
    }
}

}  // namespace ragtag
