/// The gallery's screens: each registered one, and the moments of the game that are no screen of their own.
#include <fmt/format.h>

#include <map>

#include "engine/scene/Prefabs.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/TransitionFX.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/missions/MissionIngameData.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/meta/home/HomePopup.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/ui/common/AddItemEffectManager.h"
#include "game/ui/common/ToastMgr.h"
#include "playtest/Arena.h"
#include "playtest/gallery/Album.h"

namespace ragtag {
namespace {

namespace UI = GlobalUIInfo;
using Stage = std::function<void(GameHarness&)>;

/// Long enough for counters to run up and for late buttons to show.
constexpr float SettlingSeconds = 3.5f;
constexpr int MidGameLevel = 12;

/// A player some way into the game, who can afford some things and not others.
LevelSetup MidGame(GameHarness& game, std::string_view levelLines = "") {
    using enum CharacterNameType;
    // Written to the save before the setup is returned, so the home screen or the level that the
    // caller starts with it already finds these amounts.
    game.Data().SetCoin(2450);
    game.Data().SetDiamond(35);
    game.Data().SetBossDefeatInLevel(0);
    return {.squad = {Shotgun, Archer, Ak47}, .heroLevel = 4, .plan = Arena("kitchen", levelLines)};
}

void GoHome(GameHarness& game) { game.OpenHome(MidGameLevel, MidGame(game)); }

// Spawns the first room's zombies directly and gives them three seconds before the trigger is
// pulled. The key is never released, so it is still down in whatever the caller does next.
void Fight(GameHarness& game, std::string_view levelLines = "") {
    game.StartLevel(MidGameLevel, MidGame(game, levelLines));
    PhaseManager::Instance().SpawnZombieOfRoom(0);
    game.Run(3);
    Input::SetKey(Key::Space, true);
    game.Run(1.5f);
}

// Pushes the screen over whatever is showing, so the caller has to have brought the game home or
// into a fight first.
void Open(GameHarness& game, std::string_view path, const UIArgs& args = {}) {
    CanvasManager::Push(path, args);
    game.Run(SettlingSeconds);
}

// The stage runs after this function has returned, so it holds copies. Of the path it copies just
// the view, whose characters must last until the stage has run.
Stage AtHome(std::string_view path, const UIArgs& args = {}) {
    return [=](GameHarness& game) {
        GoHome(game);
        Open(game, path, args);
    };
}

Stage InAFight(std::string_view path, const UIArgs& args = {}) {
    return [=](GameHarness& game) {
        Fight(game);
        Open(game, path, args);
    };
}

Stage AsAnOffer(std::string_view path) {
    return [=](GameHarness& game) {
        GoHome(game);
        // Assigned as a whole, so the fields not named here fall back to their defaults. It has to
        // come before the popup is opened, which is to show this offer.
        HomePopup::Statics() = {.newCharacterRescueID = 8, .idCharacterSkin = 3, .idNewSkin = 1};
        Open(game, path);
    };
}

void OfferDailyReward(GameHarness& game) {
    GoHome(game);
    // The day passes once the home screen is there, so the reward falls due while the player is at
    // home.
    game.Clock().Advance(std::chrono::days(1));
    Open(game, UI::DailyRewardPopup);
}

void SpinForBoosters(GameHarness& game) {
    Fight(game);
    Open(game, UI::SlotMachineBoosterItemPopup);
    // With the wait in `Open` this makes seven seconds, for the reels to run out.
    game.Run(SettlingSeconds);
}

// The popup is not pushed: the squad dies, and the game has to bring the screen up by itself. The
// picture is taken as soon as it is there, with no time to settle.
void Fall(GameHarness& game) {
    Fight(game);
    game.KillSquad();
    game.WaitForScreen(UI::RevivePopup);
}

void Lose(GameHarness& game) {
    Fall(game);
    // Nothing is tapped on the offer to revive, so this waits for the game to move on without an
    // answer.
    game.WaitForScreen(UI::LosePopup);
    game.Run(SettlingSeconds);
}

// Goes through the game's own ending: the waves are cleared, two seconds later the squad is sent
// to the gate, and the screen is waited for, not pushed.
void Win(GameHarness& game) {
    Fight(game);
    game.ClearWaves();
    game.Run(2);
    PhaseManager::Instance().SetCharacterMoveGate();
    game.WaitForScreen(UI::WinPopup);
    game.Run(SettlingSeconds);
}

/// Any other screen is opened over the home screen, without arguments.
std::map<std::string_view, Stage> SpecialStages() {
    // Read while the map is built, before any stage has launched its game, so the lookup has to
    // work without one.
    const MissionIngameInfo fridge = MissionIngameData::InfoOf(MissionIngameName::FridgeKitchenRoom);
    return {
        {UI::HomeMenu, GoHome},
        {UI::GameplayMenu, [](GameHarness& game) { Fight(game); }},
        {UI::RevivePopup, Fall},
        {UI::LosePopup, Lose},
        {UI::WinPopup, Win},
        {UI::DailyRewardPopup, OfferDailyReward},
        {UI::SettingPopup, AtHome(UI::SettingPopup, {false})},
        {UI::DetailItemPopup, AtHome(UI::DetailItemPopup, {ItemResourceType::BlackHole})},
        {UI::TryCharacterPopup, AtHome(UI::TryCharacterPopup, {5, Callback<>{}})},
        {UI::NewCharacterPopup, AsAnOffer(UI::NewCharacterPopup)},
        {UI::NewSkinPopup, AsAnOffer(UI::NewSkinPopup)},
        {UI::BuyItemPopup, InAFight(UI::BuyItemPopup, {ItemIngameType::RocketRain})},
        {UI::NewUnlockItemPopup, InAFight(UI::NewUnlockItemPopup, {0, 2, true})},
        {UI::MissionIngamePopup,
         InAFight(UI::MissionIngamePopup, {MissionType::NormalFixer, fridge, Callback<>{}})},
        {UI::BoosterItemPopup, InAFight(UI::BoosterItemPopup)},
        {UI::SlotMachineBoosterItemPopup, SpinForBoosters},
        {UI::ShopItemInGame, InAFight(UI::ShopItemInGame)},
        {UI::ShopItemInGamePopup, InAFight(UI::ShopItemInGamePopup)},
    };
}

/// The screens between levels once something has happened on them.
void AddMetaMoments(Album& album) {
    for (const int page : {1, 2, 3})
        album.AddScene(fmt::format("screens/shop_page{}", page), AtHome(UI::IAPShopPopup, {page}));
    album.AddScene("screens/spin_result", [](GameHarness& game) {
        // Builds the stage and runs it on the spot, so the tap below finds the popup open and
        // settled.
        AtHome(UI::SpinPopup)(game);
        game.Tap("FREE SPIN");
        game.Run(12);
    });
    album.AddScene("screens/lottery_opened", [](GameHarness& game) {
        AtHome(UI::LotteryPopup)(game);
        game.Tap("Free box 1");
        game.Run(1.5f);
    });
    album.AddScene("screens/cards_dealt", [](GameHarness& game) {
        AtHome(UI::PersonalPopup)(game);
        for (const char* card : {"Flip card 1", "Flip card 4"}) game.Tap(card);
        game.Run(1);
    });
    album.AddScene("screens/hero_for_sale", [](GameHarness& game) {
        GoHome(game);
        // Set between reaching home and opening the popup, so that the popup opens with this hero.
        game.Data().SetCharacterType(4);
        Open(game, UI::CharacterPopup);
    });
    album.AddScene("screens/hero_out_of_reach", [](GameHarness& game) {
        GoHome(game);
        game.Data().SetCharacterType(7);
        Open(game, UI::CharacterPopup);
    });
}

void AddMoments(Album& album) {
    AddMetaMoments(album);
    // Opens nothing, so it shows what a launched game has on screen after half a second.
    album.AddScene("screens/splash", [](GameHarness& game) { game.Run(0.5f); });
    album.AddScene("screens/first_steps", [](GameHarness& game) {
        // Does not go through `MidGame`, so the save stays as the launch left it.
        game.LoadMainScene();
        game.Run(2);
    });
    // The popup is also among the special stages, there at home and with false. Its own name keeps
    // the two pictures apart.
    album.AddScene("screens/paused", InAFight(UI::SettingPopup, {true}));
    album.AddScene("screens/boss_warning", [](GameHarness& game) {
        // The added lines give the arena a boss, whose warning is caught one second after the
        // ordinary waves are cleared.
        Fight(game, "type Boss\nboss Boss_1 1\n");
        game.ClearWaves();
        game.Run(1);
    });
    album.AddScene("screens/toast", [](GameHarness& game) {
        GoHome(game);
        ToastMgr::Show("Video Ads are unavailable at the moment");
        game.Run(0.5f);
    });
    album.AddScene("screens/loading", [](GameHarness& game) {
        GoHome(game);
        API::Instance().ActiveLoading(true);
        game.Run(0.5f);
    });
    album.AddScene("screens/fade", [](GameHarness& game) {
        GoHome(game);
        TransitionFX::Instance().StartFade();
        // Short, to catch the fade on its way and not at its end.
        game.Run(0.15f);
    });
    album.AddScene("screens/reward_fly_in", [](GameHarness& game) {
        GoHome(game);
        AddItemEffectManager::Instance().ShowItemsUI(ItemResourceType::Coin, 1005, 10);
        AddItemEffectManager::Instance().ShowItemsUI(ItemResourceType::Diamond, 30, 10);
        game.Run(0.8f);
    });
    // The two screens that call for the banner, which must cover none of their controls.
    for (const auto& [name, stage] : {std::pair<std::string_view, Stage>{"daily_banner", OfferDailyReward},
                                      {"unlocked_banner", InAFight(UI::NewUnlockItemPopup, {0, 2, true})}}) {
        // Uses `Add` and not `AddScene`, which would launch the game with the album's own
        // settings. The ads are switched on in a copy, before the launch, so the other pictures
        // stay without them.
        album.Add(fmt::format("screens/{}", name), [&, stage = stage](const std::string& path) {
            HarnessSettings settings = album.Settings();
            settings.houseAds = true;
            GameHarness game(settings);
            stage(game);
            game.Screenshot(path);
        });
    }
    // The messages in the banner's strip: over the banner at home, and over a screen that hides it.
    const std::pair<std::string_view, Stage> messages[] = {
        {"toast_over_banner", [](GameHarness&) { ToastMgr::Show("Reward received!"); }},
        {"notice_over_banner", [](GameHarness&) { AchievementManager::Instance().Unlock(3); }},
        {"toast_in_shop",
         [](GameHarness& game) {
             // This already takes three and a half seconds, so the toast comes after it and is
             // just 0.6 s old in the picture.
             Open(game, UI::IAPShopPopup);
             ToastMgr::Show("Reward received!");
         }},
    };
    for (const auto& [name, stage] : messages) {
        album.Add(fmt::format("screens/{}", name), [&, stage = stage](const std::string& path) {
            HarnessSettings settings = album.Settings();
            settings.houseAds = true;
            GameHarness game(settings);
            GoHome(game);
            // Comes before the stage, since the message is to appear with the banner already
            // called for.
            API::Instance().ShowBanner();
            stage(game);
            game.Run(0.6f);
            game.Screenshot(path);
        });
    }
    album.Add("screens/house_ad", [&](const std::string& path) {
        HarnessSettings settings = album.Settings();
        settings.houseAds = true;
        GameHarness game(settings);
        GoHome(game);
        API::Instance().ShowReward({}, AnalyticID::RewardPlaceID::Revive);
        game.Run(2);
        game.Screenshot(path);
    });
}

std::vector<std::string> RegisteredScreens(const HarnessSettings& settings) {
    // Launched just so that the prefabs are registered. The paths are copied into strings of their
    // own, as this game ends when the function returns.
    const GameHarness game(settings);
    std::vector<std::string> screens;
    for (const std::string& path : Prefabs::Paths()) {
        if (path.starts_with(UI::UIDefaultPath)) screens.push_back(path.substr(UI::UIDefaultPath.size()));
    }
    return screens;
}

}  // namespace

void AddScreens(Album& album) {
    auto stages = SpecialStages();
    // Has to outlive the loops below: the keys added to `stages`, and the stages themselves, are
    // views into these strings.
    const auto screens = RegisteredScreens(album.Settings());
    // `try_emplace` leaves an entry that exists alone, so a special stage wins over the plain one
    // at home.
    for (const std::string& path : screens) stages.try_emplace(path, AtHome(path));
    for (const auto& [path, stage] : stages) {
        // Drops the path up to its first slash, so "Popup/Shop" would be saved as "screens/Shop".
        // A path without a slash is kept whole.
        album.AddScene(fmt::format("screens/{}", path.substr(path.find('/') + 1)), stage);
    }
    AddMoments(album);
}

}  // namespace ragtag
