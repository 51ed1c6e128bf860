/*
 * Parses rigs from text held in memory and plays them on a skeleton, checking events, poses,
 * hitboxes and skins. Most of it shares one small doll: the fixture gives its rig to a model, ties
 * two entities to the hand and foot bones and writes events and completions into one list. The
 * tests then start animations and move time on, either by Advance on the model alone or by running
 * the application. Poses are read from the entities that follow the bones.
 */
#include <gmock/gmock.h>

#include "TestLog.h"
#include "engine/Application.h"
#include "engine/core/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/RigParser.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonModel.h"

namespace ragtag {
namespace {

using testing::ElementsAre;

// Stands in for the file system with two readable paths. Other paths throw, which is how an
// include of a missing file is tried out.
Rig Parse(const std::string& text, const std::string& shared = "") {
    return ParseRig("test/doll", [&](std::string_view path) {
        if (path == "rigs/test/doll.rig") return text;
        if (path == "rigs/test/shared.anim") return shared;
        throw AssetError(path, 0, "missing");
    });
}

// Rig coordinates have y pointing down and 100 to the world unit, so the hand rests at {1, 1} and
// the foot at the origin. The root bone is there without being declared. The events of "fire" are
// listed out of order on purpose: they have to be raised by time.
constexpr const char* Doll = R"(
bone hip root 0 -100
bone arm hip 0 0
bone hand arm 100 0
bone foot root 0 0
slot body hip -
slot held hand -
skin small body=heroes/pistol/hand
skin tall body=heroes/pistol/hat
skin armed held=heroes/pistol/gun
aim arm
hitbox fist 70 -60 140 150
animation walk 1
  move foot 0:0,0 1:100,0/linear
animation fire 0.5
  move hand 0:0,0 0.5:50,0/linear
  event 0.3 second
  event 0 first
animation punch 1
  rotate hip 0:30
  strike fist 0.4 0.42
)";

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        model.SetRig(rig);
        model.Follow("hand", hand);
        model.Follow("foot", foot);
        model.onEvent.Add([this](std::string_view name) { heard.emplace_back(name); });
    }
    Callback<> Note(const char* what) {
        return [this, what] { heard.emplace_back(what); };
    }

    // Declared before the application, so the rig outlives the model that plays it.
    const Rig rig = Parse(Doll);
    Application app;
    Entity& actor = Scene::Root().AddChild("actor");
    SkeletonModel& model = actor.Add<SkeletonModel>();
    Entity& hand = actor.AddChild("hand");
    Entity& foot = actor.AddChild("foot");
    std::vector<std::string> heard;
};

TEST(RigParserTest, MistakesNameTheFileTheLineAndTheReason) {
    // Lines count from 1, blank and comment lines included. A mistake in an included file is
    // reported under that file's name, as in the last case.
    const std::pair<const char*, const char*> cases[] = {
        {"\nbone arm hip 0 0", "doll.rig:2: there is no bone \"hip\""},
        {"bone root root 0 0", "doll.rig:1: a second bone"},
        {"slot a root b glowing", "doll.rig:1: unexpected \"glowing\""},
        {"rotate root 0:1", "doll.rig:1: this line belongs in an animation"},
        {"animation a 0", "doll.rig:1: the animation is too short"},
        {"animation a 1\nmove root 0:5", "doll.rig:2: expected x,y"},
        {"animation a 1\nrotate root 0:1/bounce", "doll.rig:2: expected a number"},
        {"animation a 1\nrotate absent 0.5:1 0.2:0", "doll.rig:2: keys are out of order"},
        {"animation a 1\nevent 2 late", "doll.rig:2: time 2 is outside"},
        {"include test/gone.anim", "doll.rig:1: cannot read rigs/test/gone.anim"},
        {"include test/doll.rig", "doll.rig:1: the includes go round"},
        {"include test/shared.anim", "shared.anim:3: unknown statement \"wiggle\""},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { Parse(text, "# shared\n\nwiggle"); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
}

TEST(RigParserTest, SharedAnimationsSkipAbsentBonesAndCanBeReplaced) {
    const Rig rig = Parse("include test/shared.anim\nanimation run 3",
                          "animation run 1\nanimation wag 1\nrotate tail 0:5\nrotate root 0:5");
    // The later "run" replaces the included one, so its length is 3 and not 1. In "wag" the track
    // for the missing tail is dropped and the one for the root stays.
    EXPECT_EQ(rig.FindAnimation("run")->duration, 3);
    EXPECT_EQ(rig.FindAnimation("wag")->timelines.size(), 1u);
}

TEST_F(SkeletonTest, ALongStepRaisesEveryEventInOrderWithFollowersInPlace) {
    std::vector<float> reach;
    model.onEvent.Add([&](std::string_view) { reach.push_back(hand.Position().x); });
    model.Play("fire", {.loop = true, .speed = 2, .onComplete = Note("done")});
    // At speed 2 this covers 0.9 seconds of a 0.5 second animation: one full pass and 0.4 of the
    // next. Completion falls between the two passes.
    model.Advance(0.45f);
    EXPECT_THAT(heard, ElementsAre("first", "second", "done", "first", "second"));
    // The followers are moved to the pose of each event's own time, not to the end of the step: at
    // 0.3 of 0.5 seconds the hand has gone 0.3 of its 0.5 units.
    EXPECT_THAT(reach, testing::Pointwise(testing::FloatNear(1e-3f), {1.0f, 1.3f, 1.0f, 1.3f}));
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForThePassAndASingleOneCompletesOnce) {
    model.Play("punch", {.loop = true, .onComplete = Note("punched")});
    model.Queue("fire", {.onComplete = Note("fired")});
    // An unknown name is refused and leaves both the running animation and the queued one as they
    // were.
    EXPECT_FALSE(model.Play("absent"));
    app.Run(0.9f);
    EXPECT_EQ(model.CurrentAnimation(), "punch");
    // The loop ends with its pass at 1 second, and "fire" takes over. It completes once, although
    // the time left would do for several passes.
    app.Run(3);
    EXPECT_THAT(heard, ElementsAre("punched", "first", "second", "fired"));
    EXPECT_NEAR(hand.Position().x, 1.5, 1e-3) << "holds the last pose";
}

// Each interruption comes from the event at time 0, with 2 seconds still to be played. A single
// call means that the advance stops there and raises no further event or completion, even if the
// model itself is gone.
TEST_F(SkeletonTest, ACallbackMayPullAnythingOutFromUnderTheAdvance) {
    const std::function<void(SkeletonModel&)> interruptions[] = {
        [](SkeletonModel& doll) { doll.Play("walk"); },
        [](SkeletonModel& doll) { doll.ClearTracks(); },
        [](SkeletonModel& doll) { doll.SetRig("heroes/bot"); },
        [](SkeletonModel& doll) { doll.SetActive(false); },
        [](SkeletonModel& doll) { doll.GetEntity().Destroy(); },
    };
    for (const auto& interrupt : interruptions) {
        auto& doll = actor.AddChild("doll").Add<SkeletonModel>();
        doll.SetRig(rig);
        int calls = 0;
        doll.onEvent.Add([&](std::string_view) { ++calls, interrupt(doll); });
        doll.Play("fire", {.loop = true, .onComplete = [&] { ++calls; }});
        doll.Advance(2);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(SkeletonTest, AChangeFadesOnlyWhatJumpedAndAReusedModelDoesNotFade) {
    model.Play("walk", {.loop = true});
    model.Play("fire", {.track = 1});
    model.Advance(0.5f);
    // Without "fire" the hand belongs at 1 again instead of 1.5, so it fades. The foot is moved by
    // "walk" throughout and must keep exact time, with no lag from the fade.
    model.ClearTrack(1);
    model.Advance(CrossFade::Duration / 4);
    EXPECT_NEAR(hand.Position().x, 1.25, 0.2);
    EXPECT_NEAR(foot.Position().x, 0.5 + CrossFade::Duration / 4, 1e-3);
    model.Advance(CrossFade::Duration);
    EXPECT_NEAR(hand.Position().x, 1, 1e-3);

    // Going inactive drops the old pose. The foot is at 0 right after the next Play and does not
    // slide there from where "walk" had it.
    actor.SetActive(false);
    actor.SetActive(true);
    model.Play("punch");
    model.Advance(0.01f);
    EXPECT_NEAR(foot.Position().x, 0, 1e-3);
}

TEST_F(SkeletonTest, TheAimBonePointsAtItsTargetHoweverTheModelLeansOrFaces) {
    // The zoom cancels the actor's scale of 0.6, so the hip is 1 unit up. From {0, 1} to the
    // target is {-3, 4}, a direction of {-0.6, 0.8}, and the hand, 1 unit along the arm, lands on
    // {-0.6, 1.8}. The lean of "punch" and the mirroring must not show.
    model.zoom = 1 / 0.6f;
    model.aimTarget = Scene::Root().AddChild("target", {-3, 5});
    model.Play("punch");
    for (const float facing : {0.6f, -0.6f}) {
        actor.SetLocalScale({facing, 0.6f});
        model.Advance(0.01f);
        EXPECT_NEAR(Distance(hand.Position(), {-0.6f, 1.8f}), 0, 1e-3);
        EXPECT_NEAR(Distance(hand.World().xAxis, {-0.6f, 0.8f}), 0, 1e-3);
    }
}

TEST_F(SkeletonTest, AHitboxIsOnOnlyDuringItsStrikeAndNoFrameStepsOverIt) {
    Entity& fist = actor.AddChild("fist");
    model.BindHitbox("fist", fist);
    const auto strike = [&] {
        model.Play("punch");
        model.Advance(0.35f);
        EXPECT_FALSE(fist.IsActiveSelf());
        // This step goes from 0.35 to 0.45 and jumps over the whole strike from 0.4 to 0.42. The
        // hitbox must still be on afterwards, or a low frame rate would lose the blow.
        model.Advance(0.1f);
        EXPECT_TRUE(fist.IsActiveSelf());
    };
    strike();
    EXPECT_NEAR(Distance(fist.Position(), {0.7f, 0.6f}), 0, 1e-3);
    model.Advance(0.1f);
    EXPECT_FALSE(fist.IsActiveSelf());
    strike();
    // Changing the animation switches the hitbox off at once, without waiting for an Advance.
    model.Play("walk");
    EXPECT_FALSE(fist.IsActiveSelf()) << "interrupted";
    strike();
    actor.SetActive(false);
    EXPECT_FALSE(fist.IsActiveSelf()) << "put away in mid-strike";
}

TEST_F(SkeletonTest, APauseStopsTheWorldButNotTheScreens) {
    auto& graphic = Scene::Root().AddChild("preview").Add<SkeletonGraphic>();
    graphic.SetRig(rig);
    graphic.Play("fire", {.onComplete = Note("screen")});
    model.Play("fire", {.onComplete = Note("world")});
    Time::SetScale(0);
    app.Run(1);
    // The graphic keeps running at scale 0. The model does not even raise its event at time 0,
    // which the fixture would have noted.
    EXPECT_THAT(heard, ElementsAre("screen"));
}

TEST_F(SkeletonTest, MixedSkinsStackAndAnUnknownOneChangesNothing) {
    model.SetSkin("tall");
    const float tall = model.RestBounds().max.y;
    model.SetSkin("armed");
    const float armed = model.RestBounds().max.x;
    // "small" and "tall" both fill the body slot, and the later one wins. "armed" fills another
    // slot, so the mix is as high as "tall" and reaches as far as "armed".
    const std::string_view mix[] = {"small", "armed", "tall"};
    model.SetSkins(mix);

    CapturedLog log;
    model.SetSkin("absent");
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(model.RestBounds().max, (Vec2{armed, tall}));
}

}  // namespace
}  // namespace ragtag
