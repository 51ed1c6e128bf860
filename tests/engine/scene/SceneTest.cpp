/*
 * Checks the order and timing of what the engine calls on components, and what becomes of
 * references, routines, scenes and transforms. The tests build entities under Scene::Root() while
 * an Application is alive, move time on with Step or Run, and then look at what was left behind.
 * Small components do the recording: one writes its callbacks into a shared diary, the others
 * count physics steps or routine progress. The last test makes its own applications, one after the
 * other, to compare two runs.
 */
#include <gmock/gmock.h>

#include "TestLog.h"
#include "engine/Application.h"
#include "engine/core/Random.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"

namespace ragtag {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

class Diarist : public Component {
public:
    explicit Diarist(Diary& diary) : diary(diary) {}
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& what) { diary.push_back(GetEntity().name + " " + what); }
    Diary& diary;
};

class Stepper : public Component {
public:
    void OnPhysicsStep() override { ++steps; }
    int steps = 0;
};

class Ticker : public Component {
public:
    // Waits before it counts, so the first tick comes one full period after the start.
    Routine Tick(float period) {
        while (true) {
            co_await Seconds(period);
            ++ticks;
        }
    }
    // Stopping takes effect at the next suspension: the body runs on to the co_await, which adds
    // 1, and is never resumed to add the 100.
    Routine StopEverythingThenTick() {
        StopAllRoutines();
        ++ticks;
        co_await NextFrame();
        ticks += 100;
    }
    Routine WaitInRealTime() { co_await RealSeconds(1); }
    // Awaits another routine, then a condition that a second routine on the same ticker has to
    // fulfil, and at last fails on purpose by using an empty reference.
    Routine Nested() {
        co_await WaitInRealTime();
        ++ticks;
        co_await Until([this] { return ticks > 1; });
        Ref<Ticker>()->ticks = 0;
    }
    int ticks = 0;
};

class SceneTest : public testing::Test {
protected:
    // Declared before the application, so it is still there while the application is torn down and
    // diarists may hold a reference to it.
    Diary diary;
    Application app;
};

// Nothing is called until the builder returns. Then the whole tree gets each callback in turn,
// parent before child, so an OnEnable can count on its children having been created.
TEST_F(SceneTest, APreparedObjectWakesWholeAndOnlyRunsWhileActive) {
    Entity& root = Scene::Root().BuildChild("a", [&](Entity& built) {
        built.Add<Diarist>(diary);
        built.AddChild("b").Add<Diarist>(diary);
        EXPECT_THAT(diary, IsEmpty());
    });
    app.Step(0.01f);
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a create", "b create", "a enable", "b enable",
                                                      "a start", "b start", "a frame", "b frame"));

    // Once switched off, b gets no frame, and destroying its parent brings it no second disable.
    root.Find("b")->SetActive(false);
    app.Step(0.01f);
    root.Destroy();
    EXPECT_THAT(diary, ElementsAre("b disable", "a frame", "a disable", "a destroy", "b destroy"));
}

TEST_F(SceneTest, ReferencesAndCallbacksDieWithTheirTarget) {
    auto& ticker = Scene::Root().AddChild("doomed").Add<Ticker>();
    const Ref<Ticker> ref = ticker;
    int calls = 0;
    const Callback<> callback(ticker, [&] { ++calls; });
    ticker.CallAfter(0.1f, [&] { ++calls; });

    ticker.GetEntity().Destroy();
    // A new component of the same type straight after the destruction may take over the freed
    // storage. The old reference must stay empty and not find the newcomer.
    Scene::Root().AddChild("heir to the slot").Add<Ticker>();
    callback();
    app.Run(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(calls, 0);
}

TEST_F(SceneTest, DeactivatingEndsRoutinesButNotDelayedCalls) {
    auto& ticker = Scene::Root().AddChild("ticker").Add<Ticker>();
    ticker.StartRoutine("slow", ticker.Tick(1));
    ticker.StartRoutine("fast", ticker.Tick(0.1f));
    ticker.StopRoutine("fast");
    ticker.CallAfter(3, [&] { ticker.ticks += 10; });
    ticker.CallAfter("cancelled", 3, [&] { ticker.ticks += 100; });
    app.Run(2);
    EXPECT_EQ(ticker.ticks, 2);

    ticker.CancelCall("cancelled");
    ticker.SetActive(false);
    // The slow routine ticked at 1 and 2 seconds and ended with the deactivation. The call due at
    // 3 seconds still comes and makes 2 + 10 = 12. A surviving routine would have added more, the
    // cancelled call 100.
    app.Run(2);
    EXPECT_EQ(ticker.ticks, 12);
}

TEST_F(SceneTest, ARoutineMayStopItself) {
    auto& ticker = Scene::Root().AddChild("ticker").Add<Ticker>();
    ticker.StartRoutine(ticker.StopEverythingThenTick());
    app.Run(1);
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(SceneTest, RealTimeRunsThroughAPauseAndAFailingRoutineIsLogged) {
    const CapturedLog log;
    auto& ticker = Scene::Root().AddChild("ticker").Add<Ticker>();
    ticker.StartRoutine(ticker.Nested());
    ticker.StartRoutine(ticker.Tick(0.5f));
    Time::SetScale(0);
    // At scale 0 only the real-time wait gets done, after 1 second, which gives one tick. The
    // routine waiting in game time stands still.
    app.Run(1.1f);
    EXPECT_EQ(ticker.ticks, 1);

    Time::SetScale(1);
    // The tick at 0.5 seconds makes 2 and lets the nested routine go on to its failure. The tick
    // at 1 second still comes and makes 3, so one failing routine does not take the others along.
    app.Run(1.1f);
    EXPECT_EQ(ticker.ticks, 3);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("empty reference")));
}

TEST_F(SceneTest, PhysicsStepsAtFiftyHertzAndALongFrameIsClamped) {
    auto& stepper = Scene::Root().AddChild("stepper").Add<Stepper>();
    // 145 frames are a little more than a second, which keeps rounding from losing the fiftieth
    // step.
    for (int frame = 0; frame < 145; ++frame) app.Step(1.0f / 144);
    EXPECT_EQ(stepper.steps, 50);
    // Unclamped, 30 seconds would be 1500 steps. Only five run, about a tenth of a second.
    app.Step(30);
    EXPECT_EQ(stepper.steps, 55);
}

TEST_F(SceneTest, ALoadReplacesEverythingButTheSurvivors) {
    Prefabs::Register("Scenes/Next", [](Entity& root) { root.AddChild("new"); });
    const Ref<Entity> old = Scene::Root().AddChild("old");
    const Ref<Entity> survivor = Scene::Root().AddChild("survivor");
    Scene::KeepAcrossLoads(*survivor);
    // The name is looked up under "Scenes/". The swap waits for the next step, so the code that
    // asks for a load can finish with its objects still alive.
    Scene::LoadAsync("Next");
    EXPECT_TRUE(old);

    app.Step(0.01f);
    EXPECT_FALSE(old);
    EXPECT_TRUE(survivor);
    EXPECT_TRUE(Scene::Root().Find("new"));
}

TEST_F(SceneTest, WorldPositionsHoldUnderAMirroredTurnedParent) {
    Entity& parent = Scene::Root().AddChild("parent", {10, 0});
    Entity& child = parent.AddChild("child", {1, 0});
    EXPECT_EQ(child.Position(), (Vec2{11, 0}));
    parent.SetLocalScale({-2, 2});
    parent.SetLocalRotation(90);
    // The child's {1, 0} is scaled to {-2, 0}, turned by 90 degrees to {0, -2} and moved to {10,
    // -2}.
    EXPECT_NEAR(Distance(child.Position(), {10, -2}), 0, 1e-5);

    child.SetPosition({3, 4});
    // Under a mirrored parent a local turn runs the other way round, so setting a world angle has
    // to allow for the sign of the scale. The position is checked afterwards because turning must
    // not move the child.
    child.SetRotation(30);
    EXPECT_NEAR(Distance(child.Position(), {3, 4}), 0, 1e-5);
    EXPECT_NEAR(child.Rotation(), 30, 1e-3);
}

TEST(ApplicationTest, ASecondRunStartsAfreshAndCosmeticDrawsDoNotChangeTheGame) {
    const auto run = [](int cosmeticDraws) {
        Application app(7);
        EXPECT_EQ(Time::Now(), 0);
        EXPECT_THAT(Scene::Root().Children(), IsEmpty());
        Scene::Root().AddChild("leftover");
        app.Run(1);
        // Drawn before the game's number: if both kinds shared a stream, five extra draws would
        // change the result.
        for (int i = 0; i < cosmeticDraws; ++i) Random::Cosmetic().Next();
        return Random::Range(0, 1'000'000);
    };
    EXPECT_EQ(run(0), run(5));
}

}  // namespace
}  // namespace ragtag
