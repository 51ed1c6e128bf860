/// Achievement progress, its notices, its storage and the claim.
#include "TestLog.h"
#include "engine/render/Sprite.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/level/missions/MissionIngameData.h"
#include "game/level/room/RoomController.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/meta/achievements/AchivementController.h"
#include "game/meta/achievements/UIAchievement.h"
#include "game/savegame/SaveGameManager.h"
#include "support/FileSizeLimit.h"
#include "support/GameTest.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace ragtag {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// These tests raise achievement progress, by hand or through real events of play, and check the
// notices, the popup's rows and what is kept on disk. A key leads to an index, and that index
// serves both AchievementList, which holds the design, and States, which holds the player's
// progress. Tests change the design in place before they add progress. Claims go through the
// popup's rows, and a relaunch then shows what has really been saved.
class AchievementsTest : public GameTest {
protected:
    static AchievementManager& Manager() { return AchievementManager::Instance(); }
    static const AchievementState& StateOf(std::string_view key) {
        // An index outside the states throws here instead of reading past them.
        return Manager().States.at(Manager().FindAchievementIndex(key));
    }

    /// One label of each notice or row that shows below the entity.
    static std::vector<std::string> Shown(const Entity& root, Ref<UIText> UIAchievement::*label) {
        std::vector<std::string> texts;
        // The member pointer picks which label to read, so one walk serves titles and progress
        // texts alike. The texts keep the order of the children, which the tests on the order of
        // rows rely on.
        root.ForEachInChildren<UIAchievement>(
            [&](UIAchievement& each) { texts.push_back((each.*label)->Text()); });
        return texts;
    }
    static std::vector<std::string> Notices() {
        return Shown(Manager().GetEntity(), &UIAchievement::Percent);
    }
};

TEST_F(AchievementsTest, EveryKeyThatTheGameRaisesIsDefinedAndHasItsPicture) {
    for (int number = 1; number <= 33; ++number) {
        // Keys have two digits and start at "01", so key "18" stands at index 17.
        const int index = Manager().FindAchievementIndex(fmt::format("{:02}", number));
        ASSERT_EQ(index, number - 1);
        EXPECT_TRUE(FindSprite(Manager().AchievementList[index].AchievedIcon)) << number;
    }
    // A key that is not defined is ignored: the call must do no harm and unlock nothing.
    AchivementController::AddAchievementProgress("34", 1);
    EXPECT_FALSE(AchivementController::IsAchievementUnlocked("34"));
}

TEST_F(AchievementsTest, NoticesComeStepByStepAndWaitForAFreePlace) {
    // The gains below take the progress from 1 to 2, 7 and 10. The first step gives no notice, 2
    // and 7 give one each, and the one for 10 has to wait because only two fit on the screen.
    Manager().AchievementList[0].ProgressGoal = 10;
    Manager().AchievementList[0].NotificationFrequency = 2;
    Manager().NumberOnScreen = 2;
    AchivementController::AddAchievementProgress("01", 1);
    EXPECT_THAT(Notices(), IsEmpty());
    for (const float gain : {1.0f, 5.0f, 3.0f, 1.0f})
        AchivementController::AddAchievementProgress("01", gain);
    // Going back to 1 after the goal was reached must neither raise a notice nor take the
    // achievement away.
    AchivementController::SetAchievementProgress("01", 1);
    EXPECT_THAT(Notices(), ElementsAre("2 / 10", "7 / 10"));
    game.Run(3.5f);
    // The first two have run out by now, and the waiting one has taken a free place.
    EXPECT_THAT(Notices(), ElementsAre("10 / 10"));
    game.Run(3.5f);
    EXPECT_THAT(Notices(), IsEmpty());
    EXPECT_TRUE(StateOf("01").Achieved);
}

TEST_F(AchievementsTest, TheFinalOneFollowsAllTheOthers) {
    Manager().UseFinalAchievement = true;
    Manager().FinalAchievementKey = "33";
    // Indices 0 to 30 are the keys "01" to "31", so "32" is still open and the final one must hold
    // back.
    for (int index = 0; index < 31; ++index) Manager().Unlock(index);
    EXPECT_FALSE(StateOf("33").Achieved);
    Manager().Unlock("32");
    // All 33 count towards the percentage, so 100 also proves that the final one was unlocked by
    // the last of the others.
    EXPECT_EQ(Manager().GetAchievedPercentage(), 100);
}

TEST_F(AchievementsTest, AClaimPaysOnceMovesItsRowLastAndSurvivesARelaunch) {
    game.OpenHome(2, {.plan = Hall});
    AchivementController::AddAchievementProgress("18", 100);
    const auto& design = Manager().AchievementList[Manager().FindAchievementIndex("18")];
    const std::string name = design.DisplayName;
    // Worked out before the claim, as the balance changes with it.
    const std::int64_t paid = game.Data().Coin() + static_cast<std::int64_t>(design.rewardValue);

    const Entity& list = CanvasManager::Push(GlobalUIInfo::AchievementPopup).GetEntity();
    EXPECT_EQ(Shown(list, &UIAchievement::Title).front(), name);
    game.Tap("CLAIM");
    // A second claim must pay nothing more, which the balance after the relaunch confirms.
    list.GetInChildren<UIAchievement>()->Claim();
    game.Run(0.5f);
    EXPECT_EQ(Shown(list, &UIAchievement::Title).back(), name);

    // Progress short of the goal has to survive the relaunch as well, not just finished
    // achievements.
    AchivementController::AddAchievementProgress("21", 7);
    game.Relaunch();
    EXPECT_EQ(game.Data().Coin(), paid);
    EXPECT_TRUE(StateOf("18").Collected);
    EXPECT_EQ(StateOf("21").Progress, 7);
}

TEST_F(AchievementsTest, AClaimIsMarkedPaidOnlyOnceItsRewardIsOnDisk) {
    game.OpenHome(2, {.plan = Hall});
    AchivementController::AddAchievementProgress("18", 100);
    const auto& design = Manager().AchievementList[Manager().FindAchievementIndex("18")];
    const std::int64_t paid = game.Data().Coin() + static_cast<std::int64_t>(design.rewardValue);
    const std::filesystem::path folder = game.DataFolder();
    const auto markedPaid = [&] {
        const std::string text = nlohmann::json::parse(std::ifstream(folder / "preferences.json")).dump();
        // The states are stored as JSON text inside a JSON string, so their quotes are escaped in
        // the file. A search for the plain form without backslashes would not find them.
        return text.find(R"(\"Collected\":true)") != std::string::npos;
    };

    // The saved game cannot be written, while the preferences beside it can: the disk takes no file as
    // large as the save, which a long card board makes larger than the preferences.
    for (int card = 0; card < 60; ++card) game.Data().SetPresonalItemData({.id = 100 + card});
    // Makes sure that a limit just above the preferences stops the save. If they take 3000 bytes,
    // the limit is 4000 and the save is over 6000.
    ASSERT_GT(std::filesystem::file_size(folder / SaveGameManager::MANDATORY_SAVE_NAME),
              2 * std::filesystem::file_size(folder / "preferences.json"));
    {
        const FileSizeLimit full(std::filesystem::file_size(folder / "preferences.json") + 1000);
        const CapturedLog log;
        CanvasManager::Push(GlobalUIInfo::AchievementPopup)
            .GetEntity()
            .GetInChildren<UIAchievement>()
            ->Claim();
        game.Run(2);
        // Were the mark on disk before the coins, a game closed at this moment would come back
        // with the claim used up and nothing paid.
        EXPECT_FALSE(markedPaid());
        // Exactly one error is expected in these two seconds. The limit and the log both end with
        // this block, so the next write can succeed.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot write")));
    }
    // Nothing more happens, and both reach the disk within a second.
    game.Run(1.1f);
    EXPECT_TRUE(markedPaid());
    game.Relaunch();
    EXPECT_EQ(game.Data().Coin(), paid);
    EXPECT_TRUE(StateOf("18").Collected);
}

/// Each event of play reaches its own achievements and no others.
TEST_F(AchievementsTest, WhatHappensInALevelAdvancesTheKeysThatNameIt) {
    // Adds a second hero, who can fall in a later case while the first keeps the level going.
    StartInHall({CharacterNameType::Shotgun});
    const auto kill = [&](ZombieBase& enemy) {
        // A zombie cannot be hit while it is still climbing out, so the blow has to wait. It then
        // takes the full health at once.
        game.WaitFor("the end of the spawn", [&] { return !enemy.IsSpawning(); });
        enemy.Hit(enemy.GetZombieMaxHeath());
        game.Run(0.1f);
    };
    const auto zombie = [&](ZombieType type) { kill(game.SpawnZombie(type, At(18, 6))); };
    const auto boss = [&](BossType type) {
        auto& enemy = Spawn<ZombieBase>(RoomController::GetNameBossPooling(type), At(18, 6));
        enemy.SpawInRoom(nullptr, 1, false, false, 0);
        kill(enemy);
    };
    const auto mission = [&](MissionType type) {
        // The screen is handed a null pointer of the hero's type, which a bare nullptr would not
        // be.
        const auto* noHero = static_cast<const CharConfig*>(nullptr);
        CanvasManager::Push(
            GlobalUIInfo::MissionIngamePopup,
            {type, MissionIngameData::InfoOf(MissionIngameName::LampMedRoom), Callback<>(), noHero});
        game.Tap("CONTINUE");
        game.WaitFor("the level", [&] { return !game.IsOpen(GlobalUIInfo::MissionIngamePopup); });
    };
    struct Case {
        std::string what;
        std::function<void()> happen;
        std::vector<std::string> keys;
    };
    // The cases run one after another in the same level, so their order matters. Keys are listed
    // in the order of AchievementList, as the comparison below respects order. A special zombie
    // advances its own key besides "18" and "21", which every zombie here shares.
    std::vector<Case> cases{
        {"a normal zombie", [&] { zombie(ZombieType::Normal); }, {"18", "21"}},
        {"a tank", [&] { zombie(ZombieType::TankZombie); }, {"18", "19", "21"}},
        {"a jumper", [&] { zombie(ZombieType::JumpZombie); }, {"18", "20", "21"}},
        {"a hero falls", [&] { game.Member(1).Dead(); }, {"01", "02", "03"}},
        {"a rescue", [&] { mission(MissionType::Rescue); }, {"15"}},
        {"a repair of the lights", [&] { mission(MissionType::Electronic); }, {"16"}},
        {"a repair", [&] { mission(MissionType::NormalFixer); }, {"17"}},
    };
    // Bosses 1 to 4 are numbered out of order; from the fifth on each takes the next key.
    const std::array<std::string, 4> firstBossKeys{"24", "25", "23", "22"};
    for (const BossType type : EnumValues<BossType>) {
        const auto index = static_cast<int>(type);
        cases.push_back({std::string(EnumName(type)),
                         [&boss, type] { boss(type); },
                         {index < 4 ? firstBossKeys[index] : fmt::format("{}", 22 + index)}});
    }
    // Comes last, since the win screen ends the play that the other cases need.
    cases.push_back({"a win",
                     [&] {
                         PostEvent(EventID::Win, nullptr);
                         game.WaitForScreen(GlobalUIInfo::WinPopup);
                     },
                     {"14"}});

    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<float> before;
        // Progress adds up from case to case, so each one is measured against the state just
        // before it.
        for (const AchievementState& state : Manager().States) before.push_back(state.Progress);
        each.happen();
        std::vector<std::string> advanced;
        for (size_t index = 0; index < before.size(); ++index) {
            if (Manager().States[index].Progress > before[index])
                advanced.push_back(Manager().AchievementList[index].Key);
        }
        // An exact match, so a key that advances without being listed fails the case just as a
        // missing one does.
        EXPECT_THAT(advanced, ElementsAreArray(each.keys));
    }
}

}  // namespace
}  // namespace ragtag
