/// Achievement progress, its notices, its storage and the claim.
#include "engine/render/Sprite.h"
#include "game/framework/CanvasManager.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/meta/achievements/AchivementController.h"
#include "game/meta/achievements/UIAchievement.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AchievementsTest : public GameTest {
protected:
    static AchievementManager& Manager() { return AchievementManager::Instance(); }
    static const AchievementState& StateOf(std::string_view key) {
        return Manager().States.at(Manager().FindAchievementIndex(key));
    }

    /// One label of each notice or row that shows below the entity.
    static std::vector<std::string> Shown(const Entity& root, Ref<UIText> UIAchievement::*label) {
        std::vector<std::string> texts;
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
        const int index = Manager().FindAchievementIndex(fmt::format("{:02}", number));
        ASSERT_EQ(index, number - 1);
        EXPECT_TRUE(FindSprite(Manager().AchievementList[index].AchievedIcon)) << number;
    }
    AchivementController::AddAchievementProgress("34", 1);
    EXPECT_FALSE(AchivementController::IsAchievementUnlocked("34"));
}

TEST_F(AchievementsTest, NoticesComeStepByStepAndWaitForAFreePlace) {
    Manager().AchievementList[0].ProgressGoal = 10;
    Manager().AchievementList[0].NotificationFrequency = 2;
    Manager().NumberOnScreen = 2;
    AchivementController::AddAchievementProgress("01", 1);
    EXPECT_THAT(Notices(), IsEmpty());
    for (const float gain : {1.0f, 5.0f, 3.0f, 1.0f})
        AchivementController::AddAchievementProgress("01", gain);
    AchivementController::SetAchievementProgress("01", 1);
    EXPECT_THAT(Notices(), ElementsAre("2 / 10", "7 / 10"));
    game.Run(3.5f);
    EXPECT_THAT(Notices(), ElementsAre("10 / 10"));
    game.Run(3.5f);
    EXPECT_THAT(Notices(), IsEmpty());
    EXPECT_TRUE(StateOf("01").Achieved);
}

TEST_F(AchievementsTest, TheFinalOneFollowsAllTheOthers) {
    Manager().UseFinalAchievement = true;
    Manager().FinalAchievementKey = "33";
    for (int index = 0; index < 31; ++index) Manager().Unlock(index);
    EXPECT_FALSE(StateOf("33").Achieved);
    Manager().Unlock("32");
    EXPECT_EQ(Manager().GetAchievedPercentage(), 100);
}

TEST_F(AchievementsTest, AClaimPaysOnceMovesItsRowLastAndSurvivesARelaunch) {
    game.OpenHome(2, {.plan = Hall});
    AchivementController::AddAchievementProgress("18", 100);
    const auto& design = Manager().AchievementList[Manager().FindAchievementIndex("18")];
    const std::string name = design.DisplayName;
    const std::int64_t paid = game.Data().Coin() + static_cast<std::int64_t>(design.rewardValue);

    const Entity& list = CanvasManager::Push(GlobalUIInfo::AchievementPopup).GetEntity();
    EXPECT_EQ(Shown(list, &UIAchievement::Title).front(), name);
    game.Tap("CLAIM");
    list.GetInChildren<UIAchievement>()->Claim();
    game.Run(0.5f);
    EXPECT_EQ(Shown(list, &UIAchievement::Title).back(), name);

    AchivementController::AddAchievementProgress("21", 7);
    game.Relaunch();
    EXPECT_EQ(game.Data().Coin(), paid);
    EXPECT_TRUE(StateOf("18").Collected);
    EXPECT_EQ(StateOf("21").Progress, 7);
}

}  // namespace
}  // namespace ragtag
