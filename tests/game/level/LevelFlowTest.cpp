/*
 * Plays stretches of a level in the test harness, from the waves and the boss through the gate to
 * the win screen, and checks the pointers and labels that lead the squad along the way. A win
 * usually runs through ClearWaves, which opens the gate, and WalkIntoGate, which hands the squad
 * to the level; tests step in between to fell, revive or add members. Levels are often built from
 * the Hall plan with a piece of its text swapped. Checks of the display convert world positions
 * with WorldToLayout, and run at least one frame after moving a goal or the squad, so that what
 * they read is up to date.
 */
#include "content/levels/WaypointObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/hud/Joystick.h"
#include "game/level/parts/SeeThrough.h"
#include "game/level/parts/Waypoint.h"
#include "game/level/room/GateCompletedController.h"
#include "game/level/room/RoomController.h"
#include "game/meta/home/HomePopup.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

using testing::ElementsAre;
using enum CharacterNameType;

// Level and Phase look the instance up at each call, so no helper holds on to one from an earlier
// level. They are of use only after a level has been started.
class LevelFlowTest : public GameTest {
protected:
    static ZombieModeManager& Level() { return ZombieModeManager::Instance(); }
    static PhaseManager& Phase() { return PhaseManager::Instance(); }
    // Hands out a reference and not a copy, so an index may stand for another enemy once some have
    // died or arrived.
    static const std::vector<Ref<ZombieBase>>& Enemies() { return Phase().CurrentRoom().LivingEnemies(); }
    static bool GateIsOpen() { return Phase().gateCompletedController->IsDoorOpened(); }

    /// The hall with one of its texts replaced.
    static std::string HallWith(std::string_view original, std::string_view replacement,
                                std::string plan = Hall) {
        // Only the first match is replaced. A text that is not in the plan makes replace throw, so
        // a changed Hall cannot quietly turn a test into one of the plain hall. To insert lines, a
        // caller replaces a word with the new lines followed by that same word.
        return plan.replace(plan.find(original), original.size(), replacement);
    }
    // The gate has to be open already. Returns as soon as the level takes the controls away, which
    // is before the squad is through, so a test can still interfere with the walk.
    void WalkIntoGate() {
        game.MoveSquad(Phase().gateCompletedController->Position() - Vec2{0, 3});
        game.Steer({0, 1});
        game.WaitFor("the gate walk", [] { return !Level().isJoystickMove; });
        // Lets go of the stick, so that what follows is the level's own doing and not the held
        // steering.
        game.Steer({});
    }
    // Needs a fallen squad, and returns once the level no longer counts as lost.
    void WatchReviveAd() {
        game.WaitForScreen(GlobalUIInfo::RevivePopup);
        game.Tap("REVIVE");
        game.WaitFor("the ad", [this] { return game.Ads().showing.has_value(); });
        game.Ads().FinishRewarded();
        game.WaitFor("the revive", [] { return !Level().isLose; });
    }
};

TEST_F(LevelFlowTest, AWaveWaitsForTheSquadThenComesInOrderAndNeverCrowdsTheRoom) {
    // The wave is 2 tanks and then 30 normal zombies, 32 in all and more than the room may hold at
    // once.
    game.StartLevel(
        2, {.plan = HallWith("wave\n  1 Normal 1", "wave burst 7 9 pause 0\n 2 TankZombie 1\n 30 Normal 1")});
    // A member that cannot aim kills nothing, so the number in the room shows the limit and not
    // the squad's work.
    game.Member().SetCanAim(false);
    game.Run(3);
    EXPECT_TRUE(Enemies().empty());

    game.MoveSquad(At(20, 1));
    game.Run(15);
    // Asserted and not just expected, because the lines below index into the list. Index 1 is the
    // second tank and index 2 the first normal zombie, which proves the order.
    ASSERT_EQ(std::ssize(Enemies()), RoomController::maxZombieOnMapAtTime);
    EXPECT_EQ(Enemies()[1]->GetZombieType(), ZombieType::TankZombie);
    EXPECT_EQ(Enemies()[2]->GetZombieType(), ZombieType::Normal);
    EXPECT_FALSE(GateIsOpen());

    game.ClearWaves();
    // The count of 2 + 30 shows that those held back by the limit came later and were not dropped.
    EXPECT_EQ(Phase().CurrentRoom().KilledZombieCount(), 32);
    EXPECT_TRUE(GateIsOpen());
}

TEST_F(LevelFlowTest, APointerAlwaysLeadsOn) {
    // Runs a moment so that the pointers can settle, then lists the kind and cell of each one
    // whose badge is showing.
    const auto pointers = [this] {
        game.Run(0.1f);
        std::vector<std::pair<WaypointKind, Cell>> shown;
        Scene::ForEach<Waypoint>([&](const Waypoint& each) {
            if (each.badge->IsActiveSelf()) shown.emplace_back(each.kind, LevelPlan::CellAt(each.Position()));
        });
        return shown;
    };
    StartInHall();
    EXPECT_THAT(pointers(), ElementsAre(std::pair{WaypointKind::Zombies, Cell{20, 1}}));
    // Sets the first wave off by hand and switches off its trigger, so the squad need not walk
    // there. The pointer then has to move on from row 1 to row 7.
    Phase().SpawnZombieOfRoom(0);
    Phase().listRangeSpawnZombie[0].colliderRangeSpawn->SetActive(false);
    EXPECT_THAT(pointers(), ElementsAre(std::pair{WaypointKind::Zombies, Cell{20, 7}}));
    game.ClearWaves();
    EXPECT_THAT(pointers(), ElementsAre(testing::Pair(WaypointKind::Gate, testing::_)));
}

TEST_F(LevelFlowTest, PointersRideTheFreeEdgeSideBySideAllTheWayRound) {
    StartInHall();
    // The room's own pointers would take the straight way first.
    Scene::ForEach<Waypoint>([](Waypoint& each) { each.GetEntity().SetActive(false); });
    const auto& hud = GamePlayUI::Instance();
    // What the display covers, in layout units. A control that cannot be found makes value()
    // throw, so none is left out unnoticed.
    std::vector<Rect> covered{RectOf(*hud.zombieProgressObject).ScreenBounds(),
                              hud.floatingJoystick->background->ScreenBounds()};
    for (const char* name : {"Shoot", "Item 1", "Item 2", "Item 3", "Settings"})
        covered.push_back(RectOf(*game.FindControl(name).value().control).ScreenBounds());
    // A place is clear when a badge centred there fits on the screen and touches no obstacle or
    // control. Growing each area by the badge's radius lets the centre alone be tested, and the
    // one unit taken off forgives rounding.
    const auto isClear = [&](Vec2 place) {
        return ScreenRect().Expanded(1 - Waypoint::Radius).Contains(place) &&
               !WaypointObstacle::Covers(Rect{place, place}.Expanded(Waypoint::Radius - 1)) &&
               std::ranges::none_of(covered, [&](const Rect& area) {
                   return area.Expanded(Waypoint::Radius - 1).Contains(place);
               });
    };

    // All three pointers share one goal, so they want the same spot and have to make room for each
    // other.
    Entity& goal = Phase().GetEntity().AddChild("Goal");
    std::vector<const Waypoint*> pointers;
    for (const WaypointKind kind : {WaypointKind::Mission, WaypointKind::Airdrop, WaypointKind::Teammate}) {
        Entity& pointer = AddWaypoint(goal, kind);
        pointer.SetActive(true);
        pointers.push_back(pointer.Get<Waypoint>());
    }
    for (int degrees = 0; degrees < 360; degrees += 2) {
        SCOPED_TRACE(degrees);
        const Vec2 direction = Vec2::FromAngle(static_cast<float>(degrees));
        // 3000 layout units is far outside the screen in every direction, so the pointers always
        // have to ride the edge.
        goal.SetPosition(LayoutToWorld(direction * 3000));
        game.Step();
        std::vector<Vec2> places;
        for (const Waypoint* pointer : pointers) places.push_back(WorldToLayout(pointer->badge->Position()));
        // The oldest takes the straight way, or where a control stands across it, the screen's own edge a
        // little to one side; the others stand beside it.
        const Rect edge = ScreenRect().Expanded(-Waypoint::Radius);
        // True when the badge's centre is within one unit of as far out as it can go on either
        // axis.
        const bool onTheEdge = std::abs(std::abs(places[0].x) - edge.max.x) < 1 ||
                               std::abs(std::abs(places[0].y) - edge.max.y) < 1;
        // Either the badge lies exactly on the line to the goal, or it is on the screen's edge and
        // less than 46 degrees off that line.
        EXPECT_TRUE(Distance(places[0].Normalized(), direction) < 0.01f ||
                    (onTheEdge && Dot(places[0].Normalized(), direction) > std::cos(46 * DegToRad)))
            << places[0].x << ", " << places[0].y;
        for (size_t i = 0; i < places.size(); ++i) {
            const Vec2 place = places[i];
            EXPECT_TRUE(isClear(place)) << place.x << ", " << place.y;
            // On the edge of the free part: a little further out is covered or off the screen.
            EXPECT_FALSE(isClear(place + place.Normalized() * 12)) << place.x << ", " << place.y;
            // A product above 0.5 keeps each badge within 60 degrees of the goal's direction,
            // however far it was pushed aside.
            EXPECT_GT(Dot(place.Normalized(), direction), 0.5f) << place.x << ", " << place.y;
            // Looks only at earlier badges, so each pair is measured once.
            for (size_t j = 0; j < i; ++j) EXPECT_GE(Distance(place, places[j]), Waypoint::Spacing - 1);
        }
    }
}

TEST(LevelPointerTest, APointerToAGoalJustPastTheTopEdgePointsOutOfTheScreenAtAnyShape) {
    for (const Viewport size : {Viewport{1280, 720}, Viewport{1024, 768}}) {
        // Each window shape needs a harness of its own, which is why this is not a test of the
        // fixture.
        GameHarness game({.size = size});
        game.StartLevel(2);
        Scene::ForEach<Waypoint>([](Waypoint& each) { each.GetEntity().SetActive(false); });
        Entity& goal = PhaseManager::Instance().GetEntity().AddChild("Goal");
        const Waypoint& pointer = *AddWaypoint(goal, WaypointKind::Mission).Get<Waypoint>();
        pointer.GetEntity().SetActive(true);
        const Rect screen = ScreenRect();
        for (const float across : {0.0f, 0.3f, 0.5f, 0.6f, 0.7f, 0.8f, -0.7f}) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << ", " << across);
            const Vec2 target{screen.max.x * across, screen.max.y + 150};
            goal.SetPosition(LayoutToWorld(target));
            game.Step();
            const Vec2 place = WorldToLayout(pointer.badge->Position());
            ASSERT_TRUE(pointer.badge->IsActiveSelf());
            // The way from the badge to the goal must lead outwards. A badge at (500, 200) for a
            // goal at (300, 510) would fail: -200 * 500 + 310 * 200 is -38000, an arrow that
            // points back into the screen.
            EXPECT_GT(Dot(target - place, place), 0) << "at " << place.x << ", " << place.y;
        }
    }
}

TEST_F(LevelFlowTest, APointerStaysAwayWhileItsGoalIsInView) {
    StartInHall();
    game.Run(2);
    const Rect view = Camera::Main()->ViewRect();
    struct Case {
        // How far the goal's foot lies under the lower edge of the view, in world units.
        float below;
        bool drawnTall;
        bool shown;
    };
    // A cage whose foot is out of view still shows its top.
    for (const auto& [below, drawnTall, shown] : {Case{0.5f, false, false},
                                                  {Waypoint::SeenMargin - 0.1f, false, false},
                                                  {2, false, true},
                                                  {2, true, false},
                                                  {5, true, true}}) {
        SCOPED_TRACE(testing::Message() << below << (drawnTall ? " tall" : ""));
        Entity& goal = Phase().GetEntity().AddChild("Goal", {view.Centre().x, view.min.y - below});
        // The drawn part reaches 4 up from the foot. With the foot 2 below the view, its top
        // stands 2 inside and no pointer is due; at 5 below, the top is still 1 short and the
        // pointer shows.
        if (drawnTall) goal.Add<InSight>(Rect{{-1, 0}, {1, 4}});
        const Waypoint& pointer = *AddWaypoint(goal, WaypointKind::Teammate).Get<Waypoint>();
        pointer.GetEntity().SetActive(true);
        game.Step();
        EXPECT_EQ(pointer.badge->IsActiveSelf(), shown);
        // Removed before the next case, so that its pointer cannot stand in the way of the next
        // one.
        goal.Destroy();
    }
}

TEST_F(LevelFlowTest, TheGatesCountNeverShowsInTheDisplaysTopRow) {
    game.StartLevel(1);
    const WorldText& count = *Phase().gateCompletedController->infoMissionText;
    // The height of the kill bar, from edge to edge: the level's label, the bar and the settings.
    const Rect bar = RectOf(*GamePlayUI::Instance().zombieProgressObject).ScreenBounds();
    const Rect topRow{{ScreenRect().min.x, bar.min.y}, {ScreenRect().max.x, bar.max.y}};
    // Starts from one converted corner and takes in the other, so the rectangle comes out right
    // whichever way round the two corners land.
    const auto onScreen = [&] {
        const Rect bounds = count.Bounds();
        const Vec2 corner = WorldToLayout(bounds.min);
        return Rect{corner, corner}.Including(WorldToLayout(bounds.max));
    };
    // Without this the test would pass even if the count never came near the top row.
    bool wasInTheTopRow = false;
    // From beside the gate down the room, so that the count slides up into the top row and out of view.
    for (int row = 2; row <= 8; ++row) {
        game.MoveSquad(At(22, row));
        game.Run(1);
        const bool isInTheTopRow = onScreen().Overlaps(topRow);
        wasInTheTopRow |= isInTheTopRow;
        // Both checks read as "if, then": on row 2 the count has to show, and wherever it lies in
        // the top row it has to be hidden.
        EXPECT_TRUE(row != 2 || count.IsEnabled());
        EXPECT_TRUE(!isInTheTopRow || !count.IsEnabled()) << row;
    }
    EXPECT_TRUE(wasInTheTopRow);
}

TEST(LevelDisplayTest, NoGoalArrowShowsInTheDisplaysTopRowAtFourToThree) {
    GameHarness game({.size = {1024, 768}});
    // A dark level, whose light panel stands in a corridor that the squad walks up.
    game.StartLevel(18);
    const Rect bar = RectOf(*GamePlayUI::Instance().zombieProgressObject).ScreenBounds();
    // Reaches from the bar's lower edge to the very top of the screen, so the strip above the bar
    // counts as well.
    const Rect topRow{{ScreenRect().min.x, bar.min.y}, ScreenRect().max};
    int shown = 0;
    // Goes in tenths of a cell, because an arrow could slip into the top row between two whole
    // cells.
    for (float row = 14; row >= 3; row -= 0.1f) {
        game.MoveSquad(LevelPlan::Centre({22, 0}) + Vec2{0, -row * LevelPlan::CellSize});
        // Repeated at each step, so that no zombie that has turned up since the last one can
        // disturb the walk.
        Scene::ForEach<ZombieBase>([](ZombieBase& zombie) { zombie.GetEntity().SetActive(false); });
        game.Run(0.1f);
        Scene::ForEach<SpriteRenderer>([&](const SpriteRenderer& arrow) {
            if (arrow.GetEntity().name != "GoalArrow" || !arrow.IsEnabled() ||
                !arrow.GetEntity().IsActiveInHierarchy())
                return;
            ++shown;
            const Rect bounds = arrow.Bounds();
            const Vec2 corner = WorldToLayout(bounds.min);
            const Rect onScreen = Rect{corner, corner}.Including(WorldToLayout(bounds.max));
            EXPECT_FALSE(onScreen.Overlaps(topRow)) << "with the squad on row " << row;
        });
    }
    // Makes sure that some arrow was really examined.
    EXPECT_GT(shown, 0);
}

TEST_F(LevelFlowTest, ABossHoldsTheGateShutAndLeavesASkinToOffer) {
    // Puts the level type and the boss in front of the theme line.
    game.StartLevel(2, {.plan = HallWith("theme", "type Boss\nboss Boss_2 1\ntheme")});
    game.ClearWaves();
    // The list may still be empty for a while after the waves, so that is asked before the first
    // entry is touched.
    game.WaitFor("the boss", [] { return !Enemies().empty() && !Enemies()[0]->IsSpawning(); });
    EXPECT_FALSE(GateIsOpen());
    const UIImage& bar = *GamePlayUI::Instance().bossFillImage;
    EXPECT_EQ(bar.fillAmount, 1);
    // A quarter of the full health goes, so the bar has to read about 0.75 at once, with no frame
    // in between.
    Enemies()[0]->Hit(Enemies()[0]->GetZombieMaxHeath() / 4, false);
    EXPECT_NEAR(bar.fillAmount, 0.75f, 0.02f);

    // No call opens the gate here: the walk only works if the boss's death has done it.
    Enemies()[0]->Dead();
    WalkIntoGate();
    game.WaitForScreen(GlobalUIInfo::WinPopup);
    EXPECT_TRUE(HomePopup::Statics().newSkin);
    EXPECT_FALSE(game.Data().CheckSkinUnlockByCharId(0, HomePopup::Statics().idNewSkin));
}

TEST_F(LevelFlowTest, AWatchedAdBringsBackOnlyTheLastToFall) {
    // The squad has a second member, who is the last to fall. The first one has to stay down after
    // the revive.
    StartInHall({Shotgun});
    game.KillSquad();
    WatchReviveAd();
    EXPECT_THAT(game.LivingSquad(), ElementsAre(Shotgun));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelFlowTest, ASquadThatFallsOnTheWayIntoTheGateWalksOnAfterTheRevive) {
    StartInHall({Shotgun});
    game.ClearWaves();
    WalkIntoGate();
    // The squad falls after the level has taken over the walk. Nobody steers after the revive, so
    // the win screen comes only if the walk picks itself up again.
    game.KillSquad();
    WatchReviveAd();
    game.WaitForScreen(GlobalUIInfo::WinPopup);
}

TEST_F(LevelFlowTest, WhoeverJoinsDuringTheGateWalkFollows) {
    StartInHall();
    game.ClearWaves();
    WalkIntoGate();
    // The newcomer arrives when the controls are already gone and has to be taken along by the
    // walk, ending within 2 units of the gate.
    Phase().SpawnNewCharacter(static_cast<int>(Archer));
    game.WaitForScreen(GlobalUIInfo::WinPopup);
    EXPECT_LT(Distance(game.Member(1).Position(), Phase().gateCompletedController->Position()), 2);
}

TEST_F(LevelFlowTest, ABonusLevelThatEndsWhileTheSquadIsDownIsWonOnTheRevive) {
    // The inner call makes it a bonus level, and the outer one then walls up the first "GG" of
    // that same plan.
    game.StartLevel(2, {.plan = HallWith("GG", "##", HallWith("theme", "type Bonus\ntheme"))});
    game.Run(29);
    EXPECT_FALSE(Level().isWin);
    // The squad falls after 29 seconds with the level still running, and 1.5 seconds later the
    // time is up. The win has to wait for the revive instead of being given to a fallen squad or
    // lost.
    game.KillSquad();
    game.Run(1.5f);
    EXPECT_TRUE(Phase().isLevelBonusTimeup);
    EXPECT_FALSE(Level().isWin);
    WatchReviveAd();
    game.WaitForScreen(GlobalUIInfo::WinPopup);
}

TEST_F(LevelFlowTest, OnlyTheFirstVisitUnlocksALevel) {
    // Levels are stored from 0 and logged from 1, so level 1 here appears as 2 in the event names.
    // The unlocked level starts one behind, which makes the first load a first visit and the
    // second a repeat.
    game.Data().SetCurrentLevel(1);
    game.Data().SetLevelUnlocked(0);
    game.LoadMainScene();
    game.LoadMainScene();
    EXPECT_EQ(game.Data().LevelUnlocked(), 1);
    EXPECT_EQ(game.CountEvents("world_start_2"), 1);
    EXPECT_EQ(game.CountEvents("world_retry_2"), 2);
    EXPECT_EQ(game.CountEvents("world_start"), 3);
}

}  // namespace
}  // namespace ragtag
