#include "TestLog.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/room/RoomController.h"
#include "playtest/monkey/Invariants.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

class MonkeyInvariantsTest : public GameTest {
protected:
    MonkeyInvariantsTest() {
        game.StartLevel(80);
        auto& phase = PhaseManager::Instance();
        phase.SpawnZombieOfRoom(phase.listRangeSpawnZombie.front().waveSpawnIndex);
        const auto& living = phase.CurrentRoom().LivingEnemies();
        game.WaitFor("two zombies", [&] { return living.size() >= 2; });
        first = living[0];
        second = living[1];
    }

    /// Looks as often as the monkey does, for that long, with `inWall` on the face of the top wall each time.
    void Watch(ZombieBase& inWall, float seconds) {
        constexpr int FramesBetweenLooks = 10;
        for (int frame = 0; frame < std::lround(seconds / GameHarness::FrameSeconds); ++frame) {
            if (frame % FramesBetweenLooks == 0) {
                inWall.SetPosition(At(5, 1));
                invariants.Check({});
            }
            game.Step();
        }
    }

    Invariants invariants;
    Ref<ZombieBase> first;
    Ref<ZombieBase> second;
};

// Leapers that chase a hero along a wall rise over it in turn, each for less than a leap.
TEST_F(MonkeyInvariantsTest, ZombiesOfOneKindInAWallByTurnsAreNotOneThatStaysThere) {
    ASSERT_EQ(first->GetEntity().name, second->GetEntity().name);
    CapturedLog log;
    for (ZombieBase* each : {first.Get(), second.Get(), first.Get(), second.Get()}) Watch(*each, 1.5f);
    EXPECT_THAT(log.errors, testing::IsEmpty());

    Watch(*first, 2.5f);
    EXPECT_THAT(log.errors,
                testing::ElementsAre(first->GetEntity().name +
                                     " is inside a wall or outside the room of levels/080.level"));
}

}  // namespace
}  // namespace ragtag
