/*
 * Lets walkers find their way through a small walled room and checks where they stand after a
 * given simulated time. The fixture lays the grid and the walls; a test then adds walkers, gives
 * them destinations and runs the application, which does the searching and moving. The last test
 * puts its questions to the navigation directly, with no walker. Most expected positions are a
 * wall's face less half a body's width.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace ragtag {
namespace {

constexpr Vec2 BodySize{0.9f, 1.4f};
// Half the height, so a walker's position is at its feet. Half the width, 0.45, is how near that
// position can come to a wall at its side.
constexpr Vec2 BodyOffset{0, 0.7f};
constexpr Footprint Walker = Footprint::OfCapsule(BodySize, BodyOffset);

/// A room of 30 by 20 with open ground around it, parted at x = 15 by a wall with a door at the top.
class NavigationTest : public testing::Test {
protected:
    NavigationTest() {
        Scene::Root().AddChild("grid").Add<NavGrid>(Rect{{-6, -6}, {36, 26}}, MaskOf(0));
        // The last wall ends at y = 17.5 and the room at 20, which leaves the 2.5 high gap that
        // Door describes.
        for (const Rect& wall : {Rect{{-1, -1}, {31, 0}}, Rect{{-1, 20}, {31, 21}}, Rect{{-1, 0}, {0, 20}},
                                 Rect{{30, 0}, {31, 20}}, Rect{{14.5f, 0}, {15.5f, 17.5f}}}) {
            AddWall(wall);
        }
    }
    static Collider& AddWall(const Rect& wall) {
        return Scene::Root().AddChild("wall", wall.Centre()).Add<BoxCollider>(wall.Size());
    }
    static NavAgent& AddWalker(Vec2 position) {
        Entity& walker = Scene::Root().AddChild("walker", position);
        auto& body = walker.Add<RigidBody>();
        body.linearDamping = 12;
        return walker.Add<NavAgent>(body, walker.Add<CapsuleCollider>(BodySize, BodyOffset));
    }
    static constexpr Rect Door{{14.5f, 17.5f}, {15.5f, 20}};

    Application app;
};

TEST_F(NavigationTest, AWalkerTakesAShortWayRoundTheWallAndComesToRest) {
    NavAgent& agent = AddWalker({10, 2});
    agent.SetDestination({20, 2});
    agent.SearchPath();
    // The search only starts here. Its result arrives while the application runs.
    EXPECT_TRUE(agent.IsPathPending());
    EXPECT_FALSE(agent.HasPath());
    // The way up to the door and down again is about 34 units, so arriving in time takes nearly 4
    // units a second.
    app.Run(9);
    EXPECT_TRUE(agent.ReachedEndOfPath());
    EXPECT_LE(Distance(agent.Position(), {20, 2}), agent.endReachedDistance);
    EXPECT_EQ(agent.Velocity(), Vec2{});
}

TEST_F(NavigationTest, ACrowdFollowsAMovingTargetThroughTheDoorWithoutJitter) {
    Entity& target = Scene::Root().AddChild("target", {25, 15});
    // Sinks 10.5 units in the 15 seconds, from y = 15 to 4.5, and so stays inside the room.
    target.Add<RigidBody>(BodyType::Kinematic).velocity = {0, -0.7f};
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 20; ++i) {
        // Pairs start on the very same spot and have to come apart first.
        NavAgent& agent = AddWalker({static_cast<float>(3 + i / 2), 3});
        agent.GetEntity().Add<DestinationSetter>(agent).target = target;
        agent.endReachedDistance = 1.5f;
        crowd.push_back(&agent);
    }
    constexpr int stepsToUntangle = 25;
    std::vector<int> reversalsInARow(crowd.size());
    std::vector<Vec2> strides(crowd.size());
    for (int step = 0; step < 15 * 50; ++step) {
        std::vector<Vec2> before;
        for (const NavAgent* agent : crowd) before.push_back(agent->Position());
        app.Step(0.02f);
        for (size_t i = 0; i < crowd.size(); ++i) {
            // Two opposite strides of 0.02 give -0.0004 and count as a reversal; twitches under
            // 0.01 do not. One stride that does not reverse ends the run, and the third reversal
            // in a row fails.
            const Vec2 stride = crowd[i]->Position() - before[i];
            // A bump turns a walker back once or twice; jitter is a run of turns of a pixel or so.
            reversalsInARow[i] = Dot(stride, strides[i]) < -0.01f * 0.01f ? reversalsInARow[i] + 1 : 0;
            if (step < stepsToUntangle) reversalsInARow[i] = 0;
            ASSERT_LE(reversalsInARow[i], 2) << "walker " << i << " in step " << step;
            strides[i] = stride;
        }
    }
    for (const NavAgent* agent : crowd) EXPECT_LT(Distance(agent->Position(), target.Position()), 5);
}

TEST_F(NavigationTest, AWalkerGetsPastSomeoneStandingDeadAhead) {
    AddWalker({6, 5}).SetCanMove(false);
    NavAgent& agent = AddWalker({2, 5});
    agent.SetDestination({12, 5});
    app.Run(3.2f);
    EXPECT_TRUE(agent.ReachedEndOfPath());
}

TEST_F(NavigationTest, AShutDoorHoldsAWalkerUntilItIsGone) {
    auto& obstacle = Scene::Root().AddChild("obstacle", Door.Centre()).Add<NavObstacle>(Door.Size());
    Collider& door = AddWall(Door);
    // The same door is tried first as an obstacle for navigation, then as a plain collider, with
    // just one of them on at a time.
    for (Component* barrier : std::initializer_list<Component*>{&obstacle, &door}) {
        obstacle.SetEnabled(barrier == &obstacle);
        door.SetEnabled(barrier == &door);
        NavAgent& agent = AddWalker({10, 15});
        agent.SetDestination({20, 15});
        app.Run(3);
        // The path ends at the barrier, so its end is reached although the destination is not. The
        // door's face at 14.5 less 0.45 gives about 14.
        EXPECT_TRUE(agent.ReachedEndOfPath());
        EXPECT_NEAR(agent.Position().x, 14, 0.5);
        barrier->SetEnabled(false);
        // No new destination is set: the walker has to notice by itself that the way is open.
        app.Run(4);
        EXPECT_LT(Distance(agent.Position(), {20, 15}), 0.3);
        agent.GetEntity().Destroy();
    }
}

TEST_F(NavigationTest, PlacesAndShovesStayOutOfWallsAndInsideTheRoom) {
    EXPECT_EQ(Navigation::NearestFree({5.1f, 5.2f}, Walker), (Vec2{5.1f, 5.2f}));
    EXPECT_NEAR(Navigation::NearestFree({0.2f, 5}, Walker).x, 0.45, 0.05);
    // The point lies inside the dividing wall, nearer to its left face.
    EXPECT_NEAR(Navigation::NearestFree({14.8f, 5}, Walker).x, 14, 0.1);
    EXPECT_NEAR(Navigation::NearestReachable({5, 5}, {-3, 5}, Walker).x, 0.5, 0.1);
    // The goal is far outside the grid, so the answer is the last place before the right wall: 30
    // less 0.45.
    EXPECT_NEAR(Navigation::NearestReachable({5, 5}, {99, 5}, Walker).x, 29.5, 0.1);
    EXPECT_NEAR(Navigation::StopAtObstacle({13, 5}, {17, 5}, Walker).x, 14, 0.15);
    // With feet at 18 the body reaches up to 19.4 and fits the door. At 17 it hits the wall, which
    // ends at 17.5.
    EXPECT_TRUE(Navigation::IsLineClear({10, 18}, {20, 18}, Walker));
    EXPECT_FALSE(Navigation::IsLineClear({10, 17}, {20, 17}, Walker));
}

}  // namespace
}  // namespace ragtag
