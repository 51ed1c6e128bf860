/*
 * Builds small scenes, advances them and checks how bodies move, what stops them and which trigger
 * events arrive. A witness beside a collider or body logs each entry as "+name" and each exit as
 * "-name", and tests compare the whole log, so order and repeats count as much as presence. Tests
 * of events mostly advance by single fixed steps, tests of motion by seconds. The last test moves
 * and switches shapes without any step, since queries must see such changes at once.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace ragtag {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Witness : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        // Logged before the hook runs, because the hook may destroy the other side. The log holds
        // copies of names and so outlives the entities.
        heard.push_back("+" + other.GetEntity().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.GetEntity().name); }

    std::vector<std::string> heard;
    int stays = 0;
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public testing::Test {
protected:
    static Entity& Thing(std::string name, Vec2 position = {}, int layer = 0) {
        Entity& thing = Scene::Root().AddChild(std::move(name), position);
        thing.layer = layer;
        return thing;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) app.Step(Time::FixedStep());
    }

    Application app;
};

TEST_F(PhysicsTest, ABodyMovesEvenlyBetweenStepsAndASetPositionIsATeleport) {
    Entity& runner = Thing("runner");
    runner.Add<RigidBody>().velocity = {6, 0};
    app.Run(0.1f);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = runner.Position().x;
        app.Step(1 / 144.0f);
        // Bodies advance in fixed steps, yet each frame has to show its own share of the way,
        // 6/144 or about 0.042 units.
        EXPECT_NEAR(runner.Position().x - before, 6 / 144.0f, 1e-3);
    }
    runner.SetPosition({-50, 7});
    app.Step(0.001f);
    // The tolerance is about 0.02 s of travel at this speed. Any blending from the old position,
    // some 50 units away, would exceed it.
    EXPECT_NEAR(Distance(runner.Position(), {-50, 7}), 0, 0.13);
    app.Run(1);
    EXPECT_NEAR(Distance(runner.Position(), {-44, 7}), 0, 0.13);
}

TEST_F(PhysicsTest, ImpulsesGravityAndFrozenAxes) {
    auto& body = Thing("part").Add<RigidBody>();
    body.mass = 2;
    body.gravityScale = 1;
    // Divided by the mass of 2 this gives a velocity of (2, 4.905). After half a second y is 4.905
    // * 0.5 - 9.81 * 0.125, about 1.23, and the freeze holds it there while x goes on to 2.
    body.AddImpulse({4, 9.81f});
    body.AddTorqueImpulse(Pi / 2);
    app.Run(0.5f);
    body.freezeY = true;
    app.Run(0.5f);
    EXPECT_NEAR(body.Position().x, 2, 0.1);
    EXPECT_NEAR(body.Position().y, 1.2, 0.1);
    EXPECT_NEAR(body.GetEntity().Rotation(), 90, 0.1);
}

TEST_F(PhysicsTest, AWallStopsASolidBodyOnlyWhileItIsOnAndTheirLayersMeet) {
    Physics::SetLayersMeet(20, 21, false);
    auto& wall = Thing("wall", {3, 0}, 20).Add<BoxCollider>(Vec2{0.01f, 50});
    const auto runAtWall = [&](int layer, float speed) {
        Entity& runner = Thing("runner");
        Entity& shape = runner.AddChild("shape");
        // The layer is set on the child with the shape, not on the body's entity, so it is the
        // shape's layer that decides.
        shape.layer = layer;
        shape.Add<CapsuleCollider>(Vec2{1, 2});
        runner.Add<RigidBody>().velocity = {speed, 1};
        app.Run(1);
        const float reached = runner.Position().x;
        runner.Destroy();
        return reached;
    };
    EXPECT_NEAR(runAtWall(0, 5), 2.5, 0.03);
    // At this speed the wall's thickness is crossed in about a tenth of a millisecond, so checking
    // for overlap at each step alone would miss it. The stop is at 3 less half the capsule's
    // width.
    EXPECT_NEAR(runAtWall(0, 90), 2.5, 0.03);
    EXPECT_GT(runAtWall(21, 5), 4);
    wall.SetEnabled(false);
    EXPECT_GT(runAtWall(0, 5), 4);
}

TEST_F(PhysicsTest, BothSidesHearOfATriggerWhateverTheirBodies) {
    // No value means no body at all. With both kinds of visitor collider this makes 32
    // combinations.
    const std::optional<BodyType> kinds[] = {std::nullopt, BodyType::Static, BodyType::Kinematic,
                                             BodyType::Dynamic};
    for (const auto areaKind : kinds) {
        for (const auto visitorKind : kinds) {
            for (const bool visitorIsTrigger : {false, true}) {
                Entity& area = Thing("area");
                Entity& visitor = Thing("visitor", {9, 0});
                if (areaKind) area.Add<RigidBody>(*areaKind);
                if (visitorKind) visitor.Add<RigidBody>(*visitorKind);
                area.Add<BoxCollider>().AsTrigger();
                visitor.Add<CircleCollider>().isTrigger = visitorIsTrigger;
                auto& areaHeard = area.Add<Witness>();
                auto& visitorHeard = visitor.Add<Witness>();
                // Apart, overlapping, then just apart again. Of the three steps at 0.9 the first
                // is the entry and the other two are stays.
                for (const float x : {9.0f, 0.9f, 1.1f}) {
                    visitor.SetPosition({x, 0});
                    Steps(3);
                }
                EXPECT_THAT(areaHeard.heard, ElementsAre("+visitor", "-visitor"));
                EXPECT_THAT(visitorHeard.heard, ElementsAre("+area", "-area"));
                EXPECT_EQ(areaHeard.stays, 2);
                area.Destroy();
                visitor.Destroy();
            }
        }
    }
}

TEST_F(PhysicsTest, SwitchingOffCountsAsLeavingAndHooksMayDestroyEitherSide) {
    auto& area = Thing("area").Add<CircleCollider>(3.0f).AsTrigger();
    auto& witness = area.GetEntity().Add<Witness>();
    Entity& first = Thing("first");
    first.Add<CircleCollider>();
    Thing("second").Add<CircleCollider>();
    Steps(1);
    // Off and on again between two steps must still give an exit and a new entry. That puts first
    // behind second, which is why it also leaves last.
    first.SetActive(false);
    first.SetActive(true);
    Steps(1);
    area.SetEnabled(false);
    Steps(1);
    EXPECT_THAT(witness.heard, ElementsAre("+first", "+second", "-first", "+first", "-second", "-first"));

    // Kept outside the witness, which goes away with the area. Both visitors overlap the area, but
    // once it is destroyed the second must not be reported.
    int entries = 0;
    witness.onEnter = [&](Collider& other) {
        ++entries;
        other.GetEntity().Destroy();
        area.GetEntity().Destroy();
    };
    area.SetEnabled(true);
    Steps(3);
    EXPECT_EQ(entries, 1);
}

TEST_F(PhysicsTest, AChildTriggerFollowsAFlipAndReportsToItsBody) {
    Entity& fighter = Thing("fighter");
    fighter.Add<RigidBody>();
    fighter.Add<CircleCollider>();
    auto& witness = fighter.Add<Witness>();
    Entity& model = fighter.AddChild("model");
    // Covers x from 0 to 4, so it overlaps the fighter's own circle, which must not be reported.
    // The flip turns it to the left, and the rotation by -90 then points it upwards.
    model.AddChild("fist").Add<BoxCollider>(Vec2{4, 1}, Vec2{2, 0}).AsTrigger();
    Thing("left", {-3, 0}).Add<CircleCollider>();
    Thing("above", {0, 3}).Add<CircleCollider>();
    Steps(1);
    EXPECT_THAT(witness.heard, IsEmpty());
    model.SetLocalScale({-1, 1});
    Steps(1);
    model.SetLocalRotation(-90);
    Steps(1);
    EXPECT_THAT(witness.heard, ElementsAre("+left", "-left", "+above"));
}

TEST_F(PhysicsTest, AFastShotAlwaysStrikesTheNearestThingFirstAndStopsThere) {
    Thing("wall", {10.4f, 0}).Add<BoxCollider>(Vec2{0.05f, 9});
    Thing("enemy", {10, 0}).Add<CircleCollider>(0.3f);
    // The starts differ by hundredths, so that the steps fall at ever different distances from the
    // enemy.
    for (int start = 0; start < 100; ++start) {
        Entity& shot = Thing("shot", {static_cast<float>(start) / 100, 0});
        auto& body = shot.Add<RigidBody>();
        auto& tip = shot.Add<BoxCollider>(Vec2{0.1f, 0.1f}).AsTrigger();
        auto& witness = shot.Add<Witness>();
        body.swept = true;
        body.AddImpulse({50, 0});
        witness.onEnter = [&](Collider&) {
            // Switching the tip off inside the hook brings the exit that the log expects. The shot
            // rests at 10 - 0.3 - 0.05 = 9.65.
            tip.SetEnabled(false);
            body.velocity = {};
        };
        app.Run(0.4f);
        ASSERT_THAT(witness.heard, ElementsAre("+enemy", "-enemy"));
        ASSERT_NEAR(shot.Position().x, 9.65, 0.01);
        shot.Destroy();
    }
}

TEST_F(PhysicsTest, QueriesSeeTheWorldAsItIsWithoutAStep) {
    auto& far = Thing("far", {8, 0}, 1).Add<BoxCollider>(Vec2{2, 2});
    auto& near = Thing("near", {4, 5}, 1).Add<CapsuleCollider>(Vec2{1, 3});
    auto& beam = Thing("beam", {}, 2).Add<EdgeCollider>();
    // The direction has length 3, but distances are expected in world units: 7 to the face of the
    // far box, not a third of that.
    const auto ray = [](LayerMask layers) { return Physics::Raycast({}, {3, 0}, 20, layers); };
    EXPECT_NEAR(ray(AllLayers)->distance, 7, 0.01);
    near.SetPosition({4, 1});
    EXPECT_EQ(ray(MaskOf(1))->collider, &near);
    EXPECT_NEAR(ray(MaskOf(1))->point.x, 3.5, 0.01);
    EXPECT_FALSE(Physics::Linecast({}, {3.4f, 0}, MaskOf(1)));
    // The edge has no points yet and so cannot be hit.
    EXPECT_FALSE(ray(MaskOf(2)));
    const Vec2 points[] = {{0, 5}, {2, 1}, {2, -1}};
    beam.SetPoints(points);
    EXPECT_NEAR(ray(MaskOf(2))->distance, 2, 0.01);

    std::vector<Collider*> found;
    Physics::OverlapCircle({5.5f, 0}, 1.6f, MaskOf(1), found);
    // The far box comes first although the other is closer: the list is not sorted by distance.
    EXPECT_THAT(found, ElementsAre(&far, &near));
    EXPECT_EQ(Physics::NearestInCircle({5.5f, 0}, 1.6f, MaskOf(1)), &near);
    near.SetEnabled(false);
    // Uses the same vector again, so the query must replace what was in it.
    Physics::OverlapCircle({8, 0}, 9, MaskOf(1), found);
    EXPECT_THAT(found, ElementsAre(&far));
    EXPECT_EQ(Physics::NearestInCircle({8, 0}, 0.1f, AllLayers), &far) << "a circle wholly inside a box";
}

}  // namespace
}  // namespace ragtag
