/// The settings' ways out of a level that is being played.
#include "engine/core/Time.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/services/API.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

using testing::ElementsAre;

// Each test starts in a running level with the settings open, time stopped and the banner showing.
// A failed assertion in SetUp keeps the test body from running.
class LeavingALevelTest : public GameTest {
protected:
    void SetUp() override {
        StartInHall();
        game.Tap("Settings");
        game.WaitForScreen(GlobalUIInfo::SettingPopup);
        ASSERT_EQ(Time::Scale(), 0);
        ASSERT_TRUE(game.Ads().bannerShowing);
    }
};

TEST_F(LeavingALevelTest, HomeComesAfterTheInterstitialAndReportsTheQuit) {
    // With no interval to wait for, the interstitial is due at once. It must be set before the tap
    // that asks for it.
    API::Instance().apiInfor.InterstitialInterval = 0;
    game.Tap("HOME");
    game.Run(3);
    EXPECT_EQ(game.Ads().showing, AdFormat::Interstitial);
    // The quit is not reported while the ad still shows; the event is looked for after the ad has
    // closed.
    EXPECT_EQ(game.CountEvents("world_end"), 0);

    game.Ads().Close();
    game.Run(3);
    EXPECT_FALSE(GameplayMenu::Statics().isGamePlay);
    EXPECT_TRUE(game.FindControl("PLAY"));
    EXPECT_EQ(Time::Scale(), 1);
    const auto quit = std::ranges::find(game.events, "world_end", &RecordedEvent::name);
    ASSERT_NE(quit, game.events.end());
    // The reported number is one above the saved level, which is 1 here.
    EXPECT_THAT(quit->parameters, ElementsAre(AnalyticsParameter{"end_world_id", 2},
                                              AnalyticsParameter{"end_world_result_quit", 2}));
}

TEST_F(LeavingALevelTest, ReplayStartsTheSameLevelAfresh) {
    // The reference turns empty when its character is destroyed, so a false value later proves
    // that the old squad did not survive the replay.
    const Ref<CharacterZombieBase> before = game.Member();
    game.Tap("REPLAY");
    game.Run(4);
    EXPECT_FALSE(before);
    EXPECT_TRUE(GameplayMenu::Statics().isGamePlay);
    EXPECT_EQ(game.Data().CurrentLevel(), 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.Ads().bannerShowing);
}

}  // namespace
}  // namespace ragtag
