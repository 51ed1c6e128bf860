/// What comes up after a scene load, and the controls and gauges of a running level.
#include "content/screens/kit/Kit.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/SceneLoadManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/level/hud/Joystick.h"
#include "game/level/hud/SingleJoystick.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

using testing::Contains;
using testing::Not;

// The tests play one finger through Input and read the outcome from the running level's
// singletons, so IsPlaying and Steering mean something only once a scene has been loaded.
class GameplayMenuTest : public GameTest {
protected:
    static bool IsPlaying() { return GameplayMenu::Statics().isGamePlay; }
    static Vec2 Steering() { return ZombieModeManager::Instance().DirectionMoveJoystick(); }

    // Puts finger 1 down and drags it, with a frame after each so that the press and the move are
    // taken in turn. The finger stays down on return, so LetGo has to come before the next Touch,
    // which uses the same finger.
    void Touch(Vec2 from, Vec2 to) {
        Input::PointerDown(1, from);
        game.Step();
        Input::PointerMove(1, to);
        game.Step();
    }
    void LetGo() {
        Input::PointerUp(1, {});
        game.Step();
    }
};

// The save flag ControlTutorial turns true only when both hints are done: steering alone removes
// its own hint and leaves the flag false, and the first shot then sets it.
TEST_F(GameplayMenuTest, ANewPlayerDropsIntoTheFirstLevelAndEachHintGoesWithItsControl) {
    game.LoadMainScene();
    game.Run(1);
    ASSERT_TRUE(IsPlaying());
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"LEVEL 1", "Drag to move", "Hold to shoot"}));
    EXPECT_FALSE(game.FindControl("Item 1"));

    game.Press(Key::Right);
    EXPECT_THAT(game.Texts(), Not(Contains("Drag to move")));
    EXPECT_FALSE(game.Data().ControlTutorial());

    // The key is held with SetKey rather than tapped, so that isShoot can be read while it is down
    // and again once it is up.
    Input::SetKey(Key::Space, true);
    game.Step();
    EXPECT_TRUE(ZombieModeManager::Instance().isShoot);
    EXPECT_THAT(game.Texts(), Not(Contains("Hold to shoot")));
    EXPECT_TRUE(game.Data().ControlTutorial());
    Input::SetKey(Key::Space, false);
    game.Step();
    EXPECT_FALSE(ZombieModeManager::Instance().isShoot);

    GamePlayUI& hud = GamePlayUI::Instance();
    hud.ActiveHandTutorialMission(true);
    EXPECT_TRUE(Ref(hud.handMissionTutorial->Get<Animator>())->IsPlaying("Hand_Click"));
    hud.DisableMissionIngame();
    EXPECT_FALSE(hud.handMissionTutorial->IsActiveSelf());
}

TEST_F(GameplayMenuTest, LevelsFollowEachOtherUnlessTheHomeScreenIsDue) {
    // Each row starts a level, lets arrange change one thing, and then loads the main scene, which
    // has to choose between play and the home screen. Level 8 starts by itself in the first row,
    // so the later rows with 8 show what their one change does. Level 11 follows two full fives.
    // The rows for levels 1 and 3 show that a low level starts in spite of a loss or a new day.
    const struct {
        const char* why;
        int number;
        std::function<void()> arrange;
        bool startsByItself;
    } cases[]{
        {"nothing to offer", 8, [] {}, true},
        {"every fifth level", 11, [] {}, false},
        {"just launched", 8, [] { GameplayMenu::Statics().isAppOpen = false; }, false},
        {"after a loss", 8, [] { GameplayMenu::Statics().isHome = true; }, false},
        {"after a loss in the first level", 1, [] { GameplayMenu::Statics().isHome = true; }, true},
        {"a new day's reward", 8, [&] { game.Clock().Advance(std::chrono::days(1)); }, false},
        {"a new day, but too early for rewards", 3, [&] { game.Data().SetDay(0); }, true},
    };
    for (const auto& each : cases) {
        game.StartLevel(each.number, {.plan = Hall});
        each.arrange();
        game.LoadMainScene();
        EXPECT_EQ(IsPlaying(), each.startsByItself) << each.why;
    }
}

TEST_F(GameplayMenuTest, BothSticksAnswerToFingerAndKeys) {
    StartInHall();
    // A drag of 5 is too short to count, while the drag of 60 below already gives a full tilt.
    Touch({0, 0}, {0, 5});
    EXPECT_EQ(Steering(), Vec2{}) << "inside the dead zone";
    LetGo();
    Touch({0, 0}, {0, 60});
    EXPECT_NEAR(Steering().y, 1, 0.01f) << "the floating stick comes to the finger";
    LetGo();
    EXPECT_EQ(Steering(), Vec2{});

    // The setting is stored before the event goes out, so that whoever answers the event reads the
    // new value.
    game.Data().SetFixedJoystick(true);
    PostEvent(EventID::UpdateSetting, nullptr);
    const Vec2 ring = GamePlayUI::Instance().fixedJoystick->background->Position();
    // Both ends of the touch are the same point, 80 to the left of the ring's centre, so the tilt
    // can come only from where the finger lands and not from a drag.
    Touch(ring + Vec2{-80, 0}, ring + Vec2{-80, 0});
    EXPECT_NEAR(Steering().x, -1, 0.01f) << "the fixed stick tilts at the touch";
    LetGo();

    // Reads the member's position and not the stick, to show that steering really moves the squad.
    const float startX = game.Member().Position().x;
    game.Steer({1, 0});
    game.Run(0.5f);
    EXPECT_GT(game.Member().Position().x, startX + 1);
}

TEST_F(GameplayMenuTest, ASingleJoystickFollowsAFingerBeyondItsRim) {
    const auto ring =
        AddCanvas(Scene::Root(), "Test", CanvasOrder::Toast).Picture("ui/hud/stick_ring", {}, {200, 200});
    ring.Picture("ui/hud/stick_knob");
    auto& stick = ring.Add<SingleJoystick>();
    game.Run(0.1f);

    // The ring is 200 wide, so its rim is 100 from the centre and a drag of 50 gives 0.5. At 150
    // the finger is past the rim: the tilt stays at 1 and the ring itself moves after it.
    Touch({}, {50, 0});
    EXPECT_NEAR(stick.GetInput().x, 0.5f, 0.01f);
    Input::PointerMove(1, {150, 0});
    game.Step();
    EXPECT_NEAR(stick.GetInput().x, 1, 0.01f);
    EXPECT_NEAR(stick.GetRect().ScreenBounds().Centre().x, 100, 0.01f);
    LetGo();
    EXPECT_EQ(stick.GetInput(), Vec2{});
}

TEST_F(GameplayMenuTest, ThePauseEndsAfterTheCountOrWithTheScene) {
    StartInHall();
    // Leaves the settings and looks in half a second later, while the count still holds the level.
    // The count has to run on real time, because the time scale is 0 until it ends.
    const auto resume = [&] {
        game.Tap("Settings");
        game.Tap("CONTINUE");
        game.Run(0.5f);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(game.FindControl("Settings")) << "a second pause would be ended by the count";
    };
    resume();
    game.Run(2);
    EXPECT_EQ(Time::Scale(), 1);

    // The scene is loaded in the middle of the count, and no time is run before the check, so the
    // load itself has to bring the scale back to 1.
    resume();
    game.LoadMainScene();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameplayMenuTest, TheKillBarIsFullForAnEmptyRoomAndIgnoresAnOvershoot) {
    StartInHall();
    auto& hud = GamePlayUI::Instance();
    // With no zombies at all the share would be 0 divided by 0, and the bar has to come out full.
    // The second call, 5 of 3, must change nothing, so the text still reads 0/0.
    hud.CheckZombieProgress(0, 0);
    hud.CheckZombieProgress(5, 3);
    game.Run(0.2f);
    EXPECT_EQ(hud.KillAllZombieText.text->Text(), "Zombies 0/0");
    EXPECT_EQ(hud.zombieProgressValue->fillAmount, 1);
    EXPECT_TRUE(hud.KillAllZombieText.tick->IsActiveInHierarchy());
}

TEST_F(GameplayMenuTest, TheKillStreakBannerPopsInAndOutOnceInFiveSecondsEvenThroughAPause) {
    StartInHall();
    auto& hud = GamePlayUI::Instance();
    Entity& banner = hud.killTextEffect->GetEntity();
    const CanvasGroup& group = *banner.Get<CanvasGroup>();
    hud.ActiveKillTextEffect("");
    EXPECT_THAT(hud.killTextEffect->Text(),
                testing::AnyOf("UNSTOPPABLE", "GODLIKE", "RAMPAGE", "KILLING SPREE", "MONSTER KILL"));
    // Everything down to the next SetScale happens with game time stopped, so the banner has to
    // grow, wait and leave on real time.
    Time::SetScale(0);
    game.Step();
    EXPECT_LT(banner.LocalScale().x, 0.8f) << "it grows from small";
    // The spring's peak falls between two checks, so the largest scale is gathered frame by frame.
    float largest = 0;
    for (float t = 0; t < 0.4f; t += 1.0f / 60) {
        game.Step();
        largest = std::max(largest, banner.LocalScale().x);
    }
    EXPECT_GT(largest, 1.02f) << "it springs past its size";
    EXPECT_FLOAT_EQ(banner.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(group.alpha, 1);

    hud.ActiveKillTextEffect("RAMPAGE");
    EXPECT_NE(hud.killTextEffect->Text(), "RAMPAGE");
    // About 0.4 seconds have gone by in the frames above. This brings the banner to roughly 4.7
    // seconds, still at full size; the next run ends just short of 5, in the middle of the way
    // out, and the last one just past 5, when it is gone and a new text is taken again.
    game.Run(4.3f);
    EXPECT_FLOAT_EQ(banner.LocalScale().x, 1);
    game.Run(0.26f);
    EXPECT_LT(banner.LocalScale().x, 0.9f);
    EXPECT_LT(group.alpha, 0.7f);
    game.Run(0.1f);
    EXPECT_FALSE(banner.IsActiveSelf());
    Time::SetScale(1);
    hud.ActiveKillTextEffect("RAMPAGE");
    EXPECT_EQ(hud.killTextEffect->Text(), "RAMPAGE");
}

}  // namespace
}  // namespace ragtag
