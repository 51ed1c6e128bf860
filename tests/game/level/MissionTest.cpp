/// Missions, from the squad's arrival through their screen to the level's goal.
#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/allies/PlaneController.h"
#include "game/combat/pickups/BuffPickups.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/CanvasManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/missions/MissionInLevelController.h"
#include "game/level/missions/MissionIngameManager.h"
#include "game/level/parts/DarkModeControl.h"
#include "support/FurnishedHall.h"

namespace ragtag {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum CharacterNameType;

// These tests build a level from a few lines of text, bring the squad to the mission's object and
// check what the level holds once its screen has closed. WalkUpToIt and then Continue make up the
// usual path, after Start has laid out the hall. Most checks fall on either side of Continue,
// because the mission counts only when its screen goes. The last test skips the walk and pushes
// the screen itself, with its own data and callback.
class MissionTest : public FurnishedHall {
protected:
    void WalkUpToIt() {
        // Rows count downwards while y points up: two rows more is two cells below the object, and
        // steering along +y leads back to it.
        game.MoveSquad(At(Column, Row + 2));
        game.Steer({0, 1});
        game.WaitForScreen(GlobalUIInfo::MissionIngamePopup);
        // Lets go of the stick, or the squad would walk on as soon as the level resumes.
        game.Steer({});
    }
    void Continue() {
        game.Tap("CONTINUE");
        game.WaitFor("the level", [this] { return !game.IsOpen(GlobalUIInfo::MissionIngamePopup); });
    }
};

TEST_F(MissionTest, AFixCountsAndPaysOnlyAfterItsScreenAndThenOpensTheGate) {
    Start("type Dark\nmission FridgeKitchenRoom reward BuffSpeed 2\n", "M");
    game.ClearWaves();
    EXPECT_TRUE(DarkModeControl::Instance().IsInDark());
    WalkUpToIt();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.FindControl("CONTINUE"));
    EXPECT_FALSE(PhaseManager::Instance().isCompletedAll);
    // As a member's death does; the mission is done all the same.
    MissionIngameManager::Instance().RemoveCurrentMission();

    Continue();
    game.Run(0.2f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(PhaseManager::Instance().isCompletedAll);
    EXPECT_TRUE(MissionIngameManager::Instance().AllMissionCompleted());
    EXPECT_FALSE(DarkModeControl::Instance().IsInDark());
    EXPECT_EQ(Level().usedMissionCount, 1);
    // The plan's "reward BuffSpeed 2" has to lie in the level as two pickups.
    EXPECT_EQ(Count<BuffSpeedItemController>(), 2);
}

TEST_F(MissionTest, EveryObjectCanBeMendedAndIsNoShelterFromZombies) {
    for (const std::string_view name : EnumNames<MissionIngameName>) {
        SCOPED_TRACE(name);
        Start(fmt::format("type Mission\nmission {}\n", name), "M");
        WalkUpToIt();
        Continue();
        EXPECT_EQ(Level().usedMissionCount, 1);

        // The squad walks on towards the mended object and the zombie starts on its far side, so a
        // loss of health shows that the object does not keep them apart.
        game.Steer({0, 1});
        game.Run(0.5f);
        game.Steer({});
        game.SpawnZombie(ZombieType::Normal, At(Column, Row - 2));
        EXPECT_TRUE(game.RunUntil([this] { return !game.Member().IsFullHealth(); }));
    }
}

TEST_F(MissionTest, ARescuedNewHeroJoinsTheSquad) {
    Start("type Rescue\nrescue Archer\n", "M");
    WalkUpToIt();
    game.Run(1);
    EXPECT_THAT(game.Texts(), Contains("NEW HERO AVAILABLE"));
    Continue();
    // RunUntil gives false when its time runs out: no plane may come within these 3 seconds.
    EXPECT_FALSE(game.RunUntil([] { return Count<PlaneController>() > 0; }, 3));
    EXPECT_THAT(game.LivingSquad(), ElementsAre(Pistol, Archer));
    EXPECT_TRUE(Level().newCharacterAvailable);
}

TEST_F(MissionTest, ACaptiveThatThePlayerOwnsIsFlownOut) {
    Start("type Rescue\nrescue Pistol\n", "M");
    // Taken before the walk, so that the same captive can be followed after the mission is done.
    const Entity& captive = All<MissionInLevelController>().front()->characterSkeleton->GetEntity();
    WalkUpToIt();
    Continue();
    EXPECT_TRUE(captive.IsActiveSelf());
    EXPECT_TRUE(game.RunUntil([&] { return !captive.IsActiveSelf(); }));
    EXPECT_THAT(game.LivingSquad(), ElementsAre(Pistol));
    EXPECT_FALSE(Level().newCharacterAvailable);
}

TEST_F(MissionTest, AnObjectWithoutARigMendsAsAPicture) {
    StartInHall();
    MissionIngameInfo info = MissionIngameData::InfoOf(MissionIngameName::LampMedRoom);
    // The info is a copy, so clearing its rig leaves the mission's own data as it was for other
    // tests.
    info.skeletonDataAsset.clear();
    int closings = 0;
    CanvasManager::Push(GlobalUIInfo::MissionIngamePopup,
                        {MissionType::NormalFixer, info, Callback<>([&] { ++closings; })});
    game.Run(1.7f);
    EXPECT_FALSE(game.FindControl("CONTINUE"));
    Continue();
    EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace ragtag
