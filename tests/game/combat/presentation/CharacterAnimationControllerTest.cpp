/*
 * Drives a character's animation control on a small rig written as text and checks what reaches
 * the skeleton model. Body animations go on the base track and arm animations on an added one. One
 * shared counter stands in for end callbacks and shot callbacks alike, so each test works out how
 * many calls a given running time must yield.
 */
#include "game/combat/presentation/CharacterAnimationController.h"

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/RigParser.h"

namespace ragtag {
namespace {

// Each animation lasts one second. The arm moves evenly over 100 rig units, which is 1 unit in the
// scene, so its position tells the time its track has reached.
constexpr const char* Gunner = R"(
bone arm root 0 0
skin B2
animation idle 1
animation die 1
animation run_leg 1
animation run_gun 1
  move arm 0:0,0 1:100,0/linear
animation shoot 1
  event 0.1 shoot
  event 0.2 shoot1
  event 0.3 reload
  event 0.4 shoot2
)";

class CharacterAnimationControllerTest : public testing::Test {
protected:
    CharacterAnimationControllerTest() {
        model.SetRig(rig);
        control.ChangeCharacterSkeleton(&model);
    }

    // Declared first and therefore destroyed last, after the application and the model that shows
    // it. The loader ignores the name it is given and returns the text above.
    const Rig rig = ParseRig("gunner", [](std::string_view) { return Gunner; });
    Application app;
    Entity& actor = Scene::Root().AddChild("actor");
    SkeletonModel& model = actor.Add<SkeletonModel>();
    CharacterAnimationController& control = actor.Add<CharacterAnimationController>();
    int calls = 0;
    Callback<> count = [this] { ++calls; };
};

TEST_F(CharacterAnimationControllerTest, TheCurrentAnimationOnlyRestartsAfterAReset) {
    control.SetAnimation("idle", false, 1, count);
    app.Run(0.6f);
    // Asking for the running animation changes nothing: it ends at 1.0 s and calls once by 1.2 s.
    // A restart here would leave it at 0.6 s with no call.
    control.SetAnimation("idle", false, 1, count);
    app.Run(0.6f);
    EXPECT_EQ(calls, 1);
    control.ResetAnimationState();
    // Double speed ends it after 0.5 s, inside the 0.6 s that follow.
    control.SetAnimation("idle", false, 2, count);
    app.Run(0.6f);
    EXPECT_EQ(calls, 2);

    control.SetAnimation("absent", true);
    // The requested name is remembered even though the rig lacks it, while the model keeps its
    // last animation.
    EXPECT_EQ(control.currentAnimationState, "absent");
    EXPECT_EQ(model.CurrentAnimation(), "idle");
    control.SetAnimation("die", false);
    EXPECT_EQ(model.sortingOrder, 1);
}

TEST_F(CharacterAnimationControllerTest, OnlyShotEventsFireAndOnlyOnceEach) {
    // The fixture has already set this model. Setting it again must not subscribe twice, or every
    // shot would count double.
    control.ChangeCharacterSkeleton(&model);
    control.AddAnimationWithEvent("shoot", true, 1, 2, {}, count);
    app.Run(1);
    // At double speed two rounds fit into a second, each with three shot events. The reload event
    // is left out, so 2 x 3 = 6.
    EXPECT_EQ(calls, 6);
    control.ClearTrackAdd();
    app.Run(1);
    EXPECT_EQ(calls, 6);
}

TEST_F(CharacterAnimationControllerTest, ArmsAskedForEveryFrameJoinTheLegsAndDoNotPileUp) {
    Entity& arm = actor.AddChild("arm");
    model.Follow("arm", arm);
    control.SetAnimation("run_leg", true);
    app.Run(0.25f);
    for (int frame = 0; frame < 30; ++frame) {
        control.AddAnimation("run_gun", true, 1);
        app.Step(1 / 60.0f);
    }
    // 0.25 s plus 30 frames of 1/60 s make 0.75 s on the legs. Arms that kept their own time would
    // stand at 0.5, and arms restarted by each call near 0.
    EXPECT_NEAR(arm.Position().x, 0.75, 0.01);
    control.AddAnimation("shoot", false, 1);
    app.Run(0.5f);
    // Had the 30 requests queued up, the shot would still be waiting behind them.
    EXPECT_EQ(model.CurrentAnimation(1), "shoot");
}

TEST_F(CharacterAnimationControllerTest, AFadeEndsExactlyAndGivesWayToALaterOpacity) {
    control.SetFadeOpacity(0);
    app.Run(2);
    EXPECT_EQ(model.color.a, 0);
    control.SetFadeOpacity(0.5f);
    app.Run(0.2f);
    // Ends the fade that is under way. If it ran on, it would pull the opacity back towards 0.5
    // within the next second.
    control.SetOpacity(1);
    app.Run(1);
    EXPECT_EQ(model.color.a, 1);
}

TEST_F(CharacterAnimationControllerTest, ASkinWaitsForTheModel) {
    control.ChangeCharacterSkeleton(nullptr);
    control.SetSkin("B2");
    // No model is set during this time, so the skin has to be kept until one arrives.
    app.Run(0.1f);
    control.ChangeCharacterSkeleton(&model);
    app.Run(0.1f);
    EXPECT_EQ(model.SkinName(), "B2");
}

}  // namespace
}  // namespace ragtag
