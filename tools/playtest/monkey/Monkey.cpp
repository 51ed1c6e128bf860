/// How the monkey chooses its moves, and what it watches meanwhile.
#include "playtest/monkey/Monkey.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/CanvasManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/level/room/RoomController.h"
#include "game/savegame/GameData.h"
#include "game/services/ads/HouseAdCards.h"
#include "platform/json/JsonRecord.h"
#include "playtest/Playtest.h"
#include "playtest/monkey/RandomSave.h"

namespace ragtag {
namespace {

/// Seconds without headway after which the monkey stops fooling about, and after which it gives up.
constexpr double FoolingSeconds = 70;
// Leaves the sensible moves 170 seconds to get the game going again.
constexpr double StuckSeconds = 240;
// Much shorter than the other two, so that doubt comes long before the moves change.
constexpr double DoubtSeconds = 15;

constexpr int FramesBetweenChecks = 10;
constexpr size_t MovesRemembered = 25;

/// Each sitting starts from nothing, and a saved game that is in the folder already stays as it is.
std::filesystem::path FreshFolder(const std::filesystem::path& parent, std::uint64_t seed) {
    // With an empty parent the path below would be relative, and remove_all would clear a folder
    // under the working directory.
    if (parent.empty()) return {};
    auto folder = parent / fmt::format("monkey-{}", seed);
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace

// The members are set up in the order of their declaration, so the dice must stand before
// houseAds, isBold and game, which draw from them in turn. A draw added or moved here changes
// everything that follows for the same seed. Two monkeys in three are bold, and one in three sees
// house ads.
Monkey::Monkey(Playtest& playtest, std::uint64_t seed, MonkeyTally& tally)
    : playtest(playtest),
      dice(seed),
      tally(tally),
      houseAds(dice.OneIn(3)),
      isBold(!dice.OneIn(3)),
      game(playtest.NewGame({.seed = dice.Next(),
                             .dataFolder = FreshFolder(playtest.Settings().dataFolder, seed),
                             .houseAds = houseAds})) {
    // The game is running already when its data is replaced, so the random save is written and the
    // game relaunched to start from it.
    game.Data().SetData(ToJson(RandomSave(dice, game.Clock().now)));
    game.Data().Save();
    game.Relaunch();
}

// An ad of the scripted network comes before all else, then a lack of headway, and only then
// chance. Cards of the house ads have no branch of their own. The weights of anywhere add up to
// 800, so TapControl comes up in 300 of 800 draws and Relaunch in 4.
void Monkey::Move() {
    static constexpr Weighted anywhere[]{
        {300, &Monkey::TapControl},       {50, &Monkey::TapAnywhere},     {90, &Monkey::TapRepeatedly},
        {90, &Monkey::TapWithTwoFingers}, {20, &Monkey::RestFinger},      {50, &Monkey::Drag},
        {10, &Monkey::TurnWheel},         {60, &Monkey::PressKey},        {60, &Monkey::Idle},
        {15, &Monkey::UpsetAds},          {6, &Monkey::ToggleConnection}, {12, &Monkey::LoseFocus},
        {12, &Monkey::Minimise},          {8, &Monkey::Stutter},          {3, &Monkey::Resize},
        {10, &Monkey::JumpClock},         {4, &Monkey::Relaunch}};
    static constexpr Weighted bold[]{{12, &Monkey::Fight}, {1, &Monkey::Stagger}};
    static constexpr Weighted careless[]{{3, &Monkey::Fight}, {2, &Monkey::Stagger}, {6, &Monkey::Surrender}};

    if (!houseAds && game.Ads().showing) return AnswerAd();
    if (headway.SecondsWithout(seconds) > FoolingSeconds) return MoveSensibly();
    if (!IsFighting() || dice.OneIn(5)) return MakeOneOf(anywhere);
    isBold ? MakeOneOf(bold) : MakeOneOf(careless);
}

void Monkey::MakeOneOf(std::span<const Weighted> moves) {
    int total = 0;
    for (const Weighted& each : moves) total += each.weight;
    // Range leaves out its upper end, so the loop reaches a move for any draw. With the bold
    // weights 12 and 1, a draw of 5 goes to -7 at once and fights; 12 goes to 0, then to -1, and
    // staggers.
    int drawn = dice.Range(0, total);
    for (const Weighted& each : moves) {
        if ((drawn -= each.weight) < 0) return (this->*each.move)();
    }
}

bool Monkey::IsStuck() const { return headway.SecondsWithout(seconds) > StuckSeconds; }

bool Monkey::IsInDoubt() const { return headway.SecondsWithout(seconds) > DoubtSeconds; }

void Monkey::Step(int frames) {
    for (; frames > 0; --frames) {
        game.Step();
        seconds += GameHarness::FrameSeconds;
        tally.seconds += GameHarness::FrameSeconds;
        // The count lives on between calls, so many short steps still lead to a check at every
        // tenth frame.
        if (++framesSinceCheck < FramesBetweenChecks) continue;
        framesSinceCheck = 0;
        Observe();
    }
}

void Monkey::Wait(float realSeconds) { Step(static_cast<int>(realSeconds / GameHarness::FrameSeconds)); }

void Monkey::Observe() {
    playtest.CheckInvariants();
    invariants.Check({.isAdShowing = IsAdShowing(), .isTouched = !fingersDown.empty() || !keysDown.empty()});
    headway.Watch(seconds);

    std::set<std::string> open;
    Scene::ForEach<BaseUIMenu>([&](const BaseUIMenu& screen) { open.insert(screen.UIIdentifier); });
    for (const std::string& screen : open) {
        // Counts a screen when it appears, not for as long as it stays: a win popup open over five
        // checks is one win.
        if (openScreens.contains(screen)) continue;
        Note("sees " + screen);
        tally.screens.insert(screen);
        tally.wins += screen == GlobalUIInfo::WinPopup;
        tally.losses += screen == GlobalUIInfo::LosePopup;
    }
    openScreens = std::move(open);

    const bool isPlaying = GameplayMenu::Statics().isGamePlay;
    if (!isPlaying) pilot.reset();
    const bool isLost = isPlaying && ZombieModeManager::Instance().isLose;
    // The exchange comes first, as it must run whatever the other conditions say. Lost before,
    // still playing and no longer lost is a revival; leaving the level after a loss is not.
    tally.revives += std::exchange(wasLost, isLost) && isPlaying && !isLost;
}

bool Monkey::IsAdShowing() {
    return houseAds ? Scene::SurvivingRoot().GetInChildren<HouseAdCard>() != nullptr
                    : game.Ads().showing.has_value();
}

bool Monkey::IsFighting() {
    if (!GameplayMenu::Statics().isGamePlay || CanvasManager::IsPopupShow() || IsAdShowing()) return false;
    const auto& level = ZombieModeManager::Instance();
    return !level.isWin && !level.isLose;
}

void Monkey::Note(std::string move) {
    latestMoves.push_back(fmt::format("  {:7.2f} s: {}", seconds, move));
    if (latestMoves.size() > MovesRemembered) latestMoves.pop_front();
}

std::string Monkey::Story() const {
    std::string story =
        fmt::format("{}\n  level {}, time scale {}; open: {}\n  can be tapped:", fmt::join(latestMoves, "\n"),
                    GameData::I()->CurrentLevel() + 1, Time::Scale(), fmt::join(openScreens, ", "));
    for (const ReachableControl& control : ReachableControls()) story += fmt::format(" \"{}\"", control.name);
    // Squad and enemies are read from the level, so outside one the story ends here.
    if (!GameplayMenu::Statics().isGamePlay) return story;

    const auto place = [](Vec2 position) { return fmt::format(" ({:.1f}, {:.1f})", position.x, position.y); };
    story += "\n  squad:";
    for (const auto& member : ZombieModeManager::Instance().listPlayerAlive)
        story += place(member->Position());
    story += "\n  enemies:";
    for (const auto& enemy : PhaseManager::Instance().CurrentRoom().LivingEnemies())
        story += " " + enemy->GetEntity().name + place(enemy->Position());
    return story;
}

}  // namespace ragtag
