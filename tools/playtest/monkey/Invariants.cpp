/*
 * Looks over the running game and logs as errors the things that should not be so. Each round of
 * Check passes most of its findings through Forbid, which keeps one clock for each breach, and
 * then sweeps out the breaches that the round did not find again. The saved game is judged by
 * comparison: each reading is held against the one before and then takes its place. Around a
 * relaunch BeforeRelaunch has to come first, since AfterRelaunch compares with the reading that it
 * leaves behind.
 */
#include "playtest/monkey/Invariants.h"

#include <set>

#include "engine/audio/AudioMixer.h"
#include "engine/core/TimeHold.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIText.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/level/room/RoomController.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/savegame/GameData.h"
#include "game/savegame/ListSearch.h"
#include "game/savegame/SaveRepair.h"
#include "game/services/ApiInfor.h"
#include "platform/json/JsonRecord.h"

namespace ragtag {
namespace {

/// Longer than the count that ends a pause, a change of scene and a leap over a wall.
constexpr double TransitionSeconds = 3;
/// Longer than a screen takes to hand over to the next.
constexpr double HandoverSeconds = 1;
/// Longer than the loading overlay before an ad may hold the game, with the longest time that the remote
/// record may ask for.
constexpr double LoadingSeconds = ApiInfor::LongestLoading + HandoverSeconds;
/// Feet may touch the wall below them.
constexpr float Toes = 0.2f;
constexpr std::array PausingScreens{GlobalUIInfo::SettingPopup, GlobalUIInfo::BuyItemPopup,
                                    GlobalUIInfo::MissionIngamePopup,
                                    GlobalUIInfo::SlotMachineBoosterItemPopup};
/// Reading the saved game back takes longer than all the other checks together.
constexpr int ChecksPerSaveCheck = 6;

GameDataSave SavedGame() {
    GameDataSave save;
    const std::string problem = ReadJson(GameData::I()->GetData(), save);
    if (!problem.empty()) Log::Error("the saved game cannot be read back: {}", problem);
    return save;
}

/// The first thing that `before` has and `after` lacks, of those that no player can lose.
std::string_view WhatWasLost(const GameDataSave& before, const GameDataSave& after) {
    if (after.LevelUnlocked < before.LevelUnlocked) return "an unlocked level";
    if (after.indexUpgradeMagnet < before.indexUpgradeMagnet) return "a magnet upgrade";
    for (const CharacterData& hero : before.listCharacterData) {
        const CharacterData* now = FindBy(after.listCharacterData, &CharacterData::id, hero.id);
        if (!now) return "a hero";
        if (now->level < hero.level) return "a hero's level";
        // Skins may be added or change their order, but each old one must still be there: {1, 2}
        // may become {2, 1, 3}, not {2, 3}.
        if (!std::ranges::all_of(hero.UnlockedSkin,
                                 [&](int skin) { return std::ranges::count(now->UnlockedSkin, skin); }))
            return "a skin";
    }
    return {};
}

/// Any change but to a balance, which grows as the game ends by whatever was still flying in.
bool HasPlayChanged(const GameDataSave& before, const GameDataSave& after) {
    return after.CurrentLevel != before.CurrentLevel || after.dayClamReward != before.dayClamReward ||
           after.ListPersonalItemData != before.ListPersonalItemData ||
           after.ListItemIngameSlotEquiped != before.ListItemIngameSlotEquiped;
}

// "nan" and "inf" must be the whole label, so a word that merely begins with them passes. "-5" and
// "+-5" are caught, a lone dash is not; the size is tested first since there may be no second
// character.
bool IsBrokenNumber(std::string_view text) {
    return text == "nan" || text == "inf" || text.starts_with("+-") ||
           (text.size() > 1 && text[0] == '-' && std::isdigit(text[1]));
}

bool IsAnyActorMuted() {
    bool isMuted = false;
    Scene::ForEach<CharacterAudioController>([&](const CharacterAudioController& audio) {
        isMuted = isMuted || audio.GetEntity().Get<AudioSource>()->mute;
    });
    return isMuted;
}

}  // namespace

// A call with nothing wrong changes nothing, so in a loop over actors a sound one does not end the
// breach of another. With a grace of 3, a breach first found at second 10 is logged by the first
// check from second 13 on; if one round in between does not find it, the count starts anew.
void Invariants::Forbid(bool isSo, std::string_view breach, double grace, ObjectId actor) {
    if (!isSo) return;
    BreachKey key{std::string(breach), actor.slot, actor.generation};
    // An entry that is there already keeps its time of first sight, as try_emplace does not
    // overwrite.
    Breach& known = breaches.try_emplace(std::move(key), Breach{Time::RealNow()}).first->second;
    known.isCurrent = true;
    // The exchange stands last: it may mark the breach as reported only when the grace has run
    // out.
    if (Time::RealNow() - known.since >= grace && !std::exchange(known.isReported, true))
        Log::Error("{}", breach);
}

void Invariants::Check(const Circumstances& circumstances) {
    if (++checks % ChecksPerSaveCheck == 0) CheckProgress();
    CheckScreens(circumstances);
    // While a scene loads, the level's checks are left out. The sweep below then drops their
    // breaches, so their clocks start again afterwards.
    if (PhaseManager::Exists() && !SceneLoadManager::Instance().isLoading) {
        CheckLevelRuns(circumstances);
        CheckSquad();
        CheckPlaces();
    }
    // Clears the marks for the next round while it tests them. erase returns the next element, as
    // the iterator of an erased one must not be advanced.
    for (auto each = breaches.begin(); each != breaches.end();)
        each = std::exchange(each->second.isCurrent, false) ? std::next(each) : breaches.erase(each);
}

Invariants::Progress Invariants::ReadProgress() {
    Progress now{SavedGame()};
    for (const AchievementState& state : AchievementManager::Instance().States) {
        now.achievements += state.Achieved;
        now.achievementsClaimed += state.Collected;
    }
    return now;
}

void Invariants::CheckProgress() {
    const Progress now = ReadProgress();
    // A copy, so that a repair reaches neither the logged text nor the progress kept.
    GameDataSave reloaded = now.save;
    if (RepairSave(reloaded))
        Log::Error("the game has saved a value that it would not load: {}", ToJson(now.save));
    if (progress) {
        const std::string_view lost = WhatWasLost(progress->save, now.save);
        if (!lost.empty()) Log::Error("{} was lost", lost);
        Forbid(now.achievements < progress->achievements, "an achievement was lost");
        Forbid(now.achievementsClaimed < progress->achievementsClaimed,
               "an achievement can be claimed again");
    }
    // Replaces the yardstick even after a loss, so that the same loss is not logged at every later
    // reading: an unlocked level that falls from 5 to 4 is logged once, and then 4 is what counts.
    progress = now;
}

void Invariants::BeforeRelaunch() { CheckProgress(); }

void Invariants::AfterRelaunch() {
    breaches.clear();
    plannedLevel = nullptr;
    // Refers into progress, which CheckProgress overwrites, so both comparisons come before that
    // call.
    const GameDataSave& before = progress->save;
    const GameDataSave after = SavedGame();
    Forbid(after.Coin < before.Coin || after.Diamond < before.Diamond, "money was lost in a relaunch");
    Forbid(HasPlayChanged(before, after), "a relaunch has changed the saved game");
    CheckProgress();
}

void Invariants::CheckScreens(const Circumstances& circumstances) {
    // Holds views of the screens' own names, which is enough as the set does not outlive this
    // call.
    std::set<std::string_view> open;
    Scene::ForEach<BaseUIMenu>([&](const BaseUIMenu& screen) {
        if (!screen.UIIdentifier.empty() && !open.insert(screen.UIIdentifier).second)
            Forbid(true, screen.UIIdentifier + " is open twice");
    });
    const auto results = open.count(GlobalUIInfo::WinPopup) + open.count(GlobalUIInfo::LosePopup) +
                         open.count(GlobalUIInfo::RevivePopup);
    Forbid(results > 1, "two result screens are open");
    Scene::ForEach<UIText>([&](const UIText& label) {
        if (IsBrokenNumber(label.Text())) Forbid(true, "a label reads " + label.Text());
    });

    // Each of these conditions names the ad, so an ad that begins or ends also ends the breach and
    // its clock.
    const bool isAd = circumstances.isAdShowing;
    Forbid(isAd && Time::Delta() > 0, "the game runs behind an ad", HandoverSeconds);
    Forbid(!isAd && TimeHold::IsHeld(), "time stands still with no ad showing", LoadingSeconds);
    Forbid(!isAd && Mixer().OutputVolume() < 1, "the sound is off with no ad showing", TransitionSeconds);
}

void Invariants::CheckLevelRuns(const Circumstances& circumstances) {
    const auto& level = ZombieModeManager::Instance();
    const bool isUncovered = !CanvasManager::IsPopupShow() && !circumstances.isAdShowing;
    Forbid(isUncovered && Time::Scale() != 1, "the level is paused with no screen over it",
           TransitionSeconds);
    Forbid(isUncovered && IsAnyActorMuted(), "the level is muted with no screen over it", TransitionSeconds);

    const bool isFighting = GameplayMenu::Statics().isGamePlay && !level.isWin && !level.isLose;
    for (const std::string_view screen : PausingScreens) {
        if (isFighting && Time::Delta() > 0 && CanvasManager::IsPopupShow(screen))
            Forbid(true, fmt::format("the level runs behind {}", screen), HandoverSeconds);
    }
    Forbid(
        isFighting && !circumstances.isTouched && (level.isShoot || level.DirectionMoveJoystick() != Vec2{}),
        "a control is held with no finger on it", HandoverSeconds);
    Forbid(level.isWin && level.isLose, "the level is both won and lost");
    Forbid(isFighting && level.listPlayerAlive.empty(), "the level goes on with nobody alive",
           HandoverSeconds);
}

void Invariants::CheckSquad() {
    const auto& living = ZombieModeManager::Instance().listPlayerAlive;
    for (const auto& member : living) {
        Forbid(!member || member->isDead, "a dead member counts as alive");
        Forbid(std::ranges::count(living, member) > 1, "a member counts twice");
    }
    for (const auto& enemy : PhaseManager::Instance().CurrentRoom().LivingEnemies()) {
        // No actor is given, so the nine seconds run for the room as a whole, even if one missing
        // enemy follows another.
        Forbid(!enemy || enemy->IsDead() || !enemy->IsActiveAndEnabled(),
               "the room waits for an enemy that is gone", TransitionSeconds * 3);
    }
}

void Invariants::CheckPlaces() {
    if (!plannedLevel) {
        plannedLevel = PhaseManager::Instance();
        // The saved game counts levels from zero and the plans from one, and past the last level
        // the last plan is used: with 20 levels, 4 gives plan 5 and 20 gives plan 20.
        plan = LoadLevelPlan(std::min(GameData::I()->CurrentLevel() + 1, GameConfiguration::TotalLevel));
    }
    // In a pause a leap may hang over a wall for any length of time.
    if (Time::Delta() == 0) return;
    for (const auto& member : ZombieModeManager::Instance().listPlayerAlive) {
        if (member) CheckPlace(member->GetEntity());
    }
    for (const auto& enemy : PhaseManager::Instance().CurrentRoom().LivingEnemies()) {
        if (enemy && !enemy->IsDead()) CheckPlace(enemy->GetEntity());
    }
}

void Invariants::CheckPlace(const Entity& actor) {
    const Vec2 feet = actor.Position();
    const bool isNowhere = !std::isfinite(feet.x) || !std::isfinite(feet.y);
    Forbid(isNowhere, actor.name + " has no position", 0, actor.Id());
    // A position that is not finite lies in no cell, so it must not reach the lookup.
    if (isNowhere) return;
    // With the top of a wall at 3, feet at 2.9 are looked up at 3.1, in the cell above it.
    const Cell cell = LevelPlan::CellAt(feet + Vec2{0, Toes});
    if (plan.At(cell) != Glyph::Wall && plan.At(cell) != Glyph::Outside) return;
    Forbid(true, fmt::format("{} is inside a wall or outside the room of {}", actor.name, plan.file),
           HandoverSeconds * 2, actor.Id());
}

}  // namespace ragtag
