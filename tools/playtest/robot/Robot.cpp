/*
 * Takes a game from screen to screen and through levels, and records how each level went.
 * `WorkScreensUntil` handles what lies around a level, and `PlayLevel` runs the level itself with
 * a pilot of its own, both a frame or a screen at a time through `Menus`, `Pilot` and the harness.
 * Both give up after a span of real time, since game time stands still behind a popup and could
 * not end the wait. The calls belong in the order `ReachLevel`, `PlayLevel`, `LeaveResult`.
 */
#include "playtest/robot/Robot.h"

#include <fmt/format.h>

#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/SceneLoadManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/level/room/RoomController.h"
#include "game/savegame/GameData.h"
#include "playtest/Playtest.h"
#include "playtest/robot/Picture.h"
#include "playtest/robot/Pilot.h"

namespace ragtag {
namespace {

/// In real time. Screens or a level that last longer will never end.
constexpr double LongestScreens = 600;
constexpr double LongestLevel = 600;
constexpr int FramesPerCheck = 30;
/// Of game time, once a level is found not to end: enough to see what the robot keeps doing.
constexpr double ExplainingSeconds = 30;
constexpr int FramesPerPicture = 60;

bool IsLoading() { return SceneLoadManager::Instance().isLoading; }
// The menu is tested before it is used, so a scene without one simply counts as not home.
bool IsHome() { return !IsLoading() && GameplayMenu::I() && GameplayMenu::I()->menuContent->IsActiveSelf(); }
bool IsPlaying() { return !IsLoading() && GameplayMenu::Statics().isGamePlay; }

bool BossLives() {
    return std::ranges::any_of(PhaseManager::Instance().CurrentRoom().LivingEnemies(),
                               [](const auto& enemy) { return enemy->GetZombieType() == ZombieType::Boss; });
}

// A sum and not yet a mean: bars at 1 and 0.5 give 1.5. `PlayLevel` divides it, since it knows how
// many have fallen.
double HeadBars() {
    double sum = 0;
    for (const auto& member : ZombieModeManager::Instance().listPlayerAlive)
        sum += static_cast<double>(member->CurrentHealth()) / static_cast<double>(member->MaxHealth());
    return sum;
}

std::optional<Attempt::Outcome> ShownOutcome() {
    if (CanvasManager::IsPopupShow(GlobalUIInfo::WinPopup)) return Attempt::Outcome::Won;
    if (CanvasManager::IsPopupShow(GlobalUIInfo::LosePopup)) return Attempt::Outcome::Lost;
    return std::nullopt;
}

}  // namespace

// `menus` is built from `game`, so `game` has to stay declared before it.
Robot::Robot(Playtest& playtest, Habits habits)
    : playtest(playtest), game(playtest.Game()), habits(habits), menus(game, habits) {}

bool Robot::WorkScreensUntil(std::string_view what, const std::function<bool()>& condition) {
    const double deadline = Time::RealNow() + LongestScreens;
    while (!condition()) {
        if (Time::RealNow() > deadline) {
            playtest.Stuck(
                fmt::format("no way to {}; what can be tapped: {}", what, GameHarness::WhatCanBeTapped()));
            return false;
        }
        // An interrupting screen goes first, even over the home screen. With neither of them up,
        // as during loading, a plain step lets the game go on.
        if (menus.IsInterrupted()) {
            menus.Answer();
        } else if (IsHome()) {
            menus.VisitHome();
        } else {
            game.Step();
        }
    }
    return true;
}

bool Robot::ReachLevel() { return WorkScreensUntil("the level", IsPlaying); }

bool Robot::LeaveResult() {
    // Both are needed: a closed popup does not yet mean that the next scene has loaded.
    return WorkScreensUntil("leave the result", [] { return !IsLoading() && !ShownOutcome(); });
}

Attempt Robot::PlayLevel() {
    const auto& level = ZombieModeManager::Instance();
    const double start = Time::Now();
    const double deadline = Time::RealNow() + LongestLevel;
    Attempt attempt;
    Pilot pilot(habits, playtest.Dice());
    while (!ShownOutcome()) {
        if (Time::RealNow() > deadline) {
            // This plays on, so the place reported below is where the squad stands afterwards. The
            // attempt remains `Stuck` even if the level ends meanwhile.
            if (!stuckPictures.empty()) Explain(pilot);
            const Vec2 place = level.PosCentralCharacter();
            playtest.Stuck(fmt::format("level {} does not end; the squad is at ({:.1f}, {:.1f})",
                                       game.Data().CurrentLevel() + 1, place.x, place.y));
            return attempt;
        }
        // A turn spent on a screen is no frame of play and adds nothing to the figures.
        if (!Advance(pilot)) continue;
        // Overwritten until the level is decided, so the wait between the decision and the popup
        // does not count.
        if (!level.isWin && !level.isLose) attempt.seconds = Time::Now() - start;
        if (!level.isLose && BossLives()) attempt.bossSeconds += Time::Delta();
        const int living = static_cast<int>(level.listPlayerAlive.size());
        // `survivors` starts at 0, so the first frame adds nothing. Going from 4 to 2 adds 2, and
        // a new member, from 3 to 4, adds 0.
        attempt.fallen += std::max(0, std::exchange(attempt.survivors, living) - living);
        if (Time::Frame() % FramesPerCheck == 0) playtest.CheckInvariants();
        if (onFrame) onFrame();
    }
    // With bars at 1 and 0.5 and one fallen it is 1.5 / 3 = 0.5. The 1 keeps an empty count from
    // dividing by zero.
    attempt.healthLeft = HeadBars() / std::max(1, attempt.survivors + attempt.fallen);
    attempt.outcome = *ShownOutcome();
    return attempt;
}

bool Robot::Advance(Pilot& pilot) {
    if (menus.IsInterrupted()) {
        // The pilot does not play during a screen, so keys it left down would stay down.
        Pilot::LetGo();
        menus.Answer();
        return false;
    }
    pilot.Play();
    game.Step();
    return true;
}

void Robot::Explain(Pilot& pilot) {
    const auto folder = stuckPictures / fmt::format("level-{:03}", game.Data().CurrentLevel() + 1);
    std::filesystem::create_directories(folder);
    const double end = Time::Now() + ExplainingSeconds;
    // `frame` also counts turns spent on screens. Frames 0 and 60 give 0000.png and 0001.png, and
    // a number is missing when a screen falls on its frame.
    for (int frame = 0; Time::Now() < end && !ShownOutcome(); ++frame) {
        if (!Advance(pilot)) continue;
        if (frame % FramesPerPicture == 0)
            SavePictureOfPlay((folder / fmt::format("{:04}.png", frame / FramesPerPicture)).string(), pilot);
    }
}

}  // namespace ragtag
