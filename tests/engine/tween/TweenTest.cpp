/*
 * Steps a whole application through fractions of seconds and compares an entity's position and
 * scale, or a count of callbacks, with values that can be worked out by hand. One counter serves
 * finished tweens and animator events alike.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Animator.h"

namespace ragtag {
namespace {

class TweenTest : public testing::Test {
protected:
    Application app;
    Entity& thing = Scene::Root().AddChild("thing");
    int completions = 0;
    Callback<> count = [this] { ++completions; };
};

TEST_F(TweenTest, ADelayedSpeedBasedJumpStartsWhereItFindsItsTargetAndLandsExactly) {
    // The distance is measured when the delay ends, from {2, 0}: 8 units at speed 4 take 2
    // seconds. Two seconds after this call the jump is therefore half done, at x 6 and at its full
    // height of 3.
    Tween::Jump(thing, {10, 0}, 3, 4).SpeedBased().SetEase(Ease::Linear).SetDelay(1).OnComplete(count);
    app.Run(0.5f);
    thing.SetPosition({2, 0});
    app.Run(1.5f);
    EXPECT_NEAR(Distance(thing.Position(), {6, 3}), 0, 0.01);
    app.Run(5);
    EXPECT_EQ(thing.Position(), (Vec2{10, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunThroughAPause) {
    Tween::Scale(thing, 2, 0.5f).SetLoops(2, true).RealTime().OnComplete(count);
    // Both legs are equally long, so the corner {1, 5} is reached after half of the second.
    Tween::Path(thing, {{1, 5}, {2, 0}}, 1).SetEase(Ease::Linear);
    Time::SetScale(0);
    app.Run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(thing.LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(thing.Position(), Vec2{});

    Time::SetScale(1);
    app.Run(0.5f);
    EXPECT_NEAR(Distance(thing.Position(), {1, 5}), 0, 0.01);
}

TEST_F(TweenTest, AKilledOrOrphanedTweenNeverCompletes) {
    Entity& doomed = Scene::Root().AddChild("doomed");
    Tween::Move(thing.AddChild("part"), {1, 1}, 1).OnComplete(count);
    Tween::Move(doomed, {1, 1}, 1).OnComplete(count);
    app.Run(0.5f);
    Tween::KillAllInside(thing);
    doomed.Destroy();
    app.Run(1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AnAnimatorEventMayPlayTheNextState) {
    auto& animator = thing.Add<Animator>();
    // Event times are fractions of a state: 1 is the end of the 0.5 seconds. Counts fall at 0, 1
    // and 2 seconds, which makes 3.
    animator.AddState(
        {.name = "open", .seconds = 0.5f, .events = {{0, count}, {1, [&] { animator.Play("spin"); }}}});
    animator.AddState({.name = "spin", .seconds = 1, .loop = true, .events = {{0.5f, count}}});
    animator.Play("open");
    EXPECT_EQ(completions, 1);
    app.Run(2.25f);
    EXPECT_TRUE(animator.IsPlaying("spin"));
    EXPECT_EQ(completions, 3);
}

}  // namespace
}  // namespace ragtag
