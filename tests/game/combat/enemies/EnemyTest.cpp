/*
 * Plays enemies against one sturdy hero in a small hall and checks how they spawn, fight, take
 * damage, move, drop loot and are defeated. The helpers bring an enemy in and wait out its spawn
 * before a test acts on it, and blows are measured as the health the hero is missing. That measure
 * adds up, so loops heal the hero and switch the enemy off between rounds. Wins, losses and
 * revives are posted as events rather than played out.
 */
#include <set>

#include "engine/audio/AudioMixer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/buffs/Debuff.h"
#include "game/combat/enemies/AxitFireController.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/pickups/CoinIngameController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/config/GameTables.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/Layers.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/room/RoomController.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

class EnemyTest : public GameTest {
protected:
    /// The hall, with a block in it to walk round and to jump over.
    static constexpr const char* HallWithBlock = R"(theme lab
wave
  1 Normal 1
plan
################GG####
#...................1#
#....................#
#....................#
#...S......#.........#
#..........#.........#
#..........#.........#
#....................#
#....................#
#...................a#
######################
)";

    EnemyTest() {
        game.StartLevel(2, {.plan = HallWithBlock});
        // High enough that the hero outlives many blows, so damage can be read as an exact number
        // instead of ending the level.
        Hero().SetMaxHealth(100'000);
    }

    CharacterZombieBase& Hero() { return game.Member(); }
    // Counts everything since the last full heal, not just the latest blow, so a test that expects
    // the damage of one blow must start from full health.
    std::int64_t Wounds() { return Hero().MaxHealth() - Hero().CurrentHealth(); }
    // A spawning enemy ignores hits, so tests that hurt or time an enemy need this wait first.
    ZombieBase& Risen(ZombieBase& enemy) {
        game.WaitFor("the end of the spawn", [&] { return !enemy.IsSpawning(); });
        return enemy;
    }
    ZombieBase& Zombie(ZombieType type, Vec2 position, int level = 1) {
        return Risen(game.SpawnZombie(type, position, level));
    }
    ZombieBase& Boss(BossType type, Vec2 position) {
        auto& boss = Spawn<ZombieBase>(RoomController::GetNameBossPooling(type), position);
        boss.SpawInRoom(nullptr, 1, false, false, 0);
        return Risen(boss);
    }
    static bool IsInWall(const ZombieBase& enemy) {
        // The circle's centre lies 0.7 above the enemy's position, so with a radius of 0.35 it
        // covers heights from 0.35 to 1.05. A wall that only touches the position itself does not
        // count.
        return Physics::NearestInCircle(enemy.Position() + Vec2{0, 0.7f}, 0.35f, MaskOf(Layers::Wall)) !=
               nullptr;
    }
    template <class T>
    static int Count() {
        int count = 0;
        Scene::ForEach<T>([&](T&) { ++count; });
        return count;
    }
    // Needs an unhurt hero and leaves one behind, with the enemy switched off, so it can be called
    // in a loop.
    void ExpectOneBlow(ZombieBase& enemy) {
        EXPECT_TRUE(game.RunUntil([&] { return Wounds() > 0; }));
        // A blow that hurt again on a following frame would show within these 0.2 s as a multiple
        // of the damage.
        game.Run(0.2f);
        EXPECT_EQ(Wounds(), enemy.GetZombieDamage());
        enemy.SetActive(false);
        Hero().ReviveFullHealth();
    }
};

TEST_F(EnemyTest, EveryFighterComesRoundTheBlockAndHurtsOncePerBlow) {
    using enum ZombieType;
    for (const ZombieType type :
         {Normal, SpeedZombie, BoomZombie, TankZombie, JumpZombie, DogZombie, ItemZombie}) {
        SCOPED_TRACE(EnumName(type));
        // Column 11 of row 5 is the block, so squad and zombie stand on opposite sides of it and a
        // straight walk would never arrive.
        game.MoveSquad(At(9, 5));
        ZombieBase& zombie = Zombie(type, At(13, 5));
        // Level 1 is row 0 of the table. Checking it here ties the blow measured below to the
        // table, not just to the zombie's own figure.
        EXPECT_EQ(zombie.GetZombieDamage(), GameTables::Get().Zombie(type).characterStatsInfos[0].damage);
        ExpectOneBlow(zombie);
    }
}

TEST_F(EnemyTest, NoCornerIsSafeFromAnyBoss) {
    // Four seconds of steering up and left press the squad into the corner, and the empty
    // direction then stops it there.
    game.Steer({-1, 1});
    game.Run(4);
    game.Steer({});
    for (const BossType type : EnumValues<BossType>) {
        SCOPED_TRACE(EnumName(type));
        // The boss shares the hero's x, so it has to reach a target that has walls on two sides.
        ExpectOneBlow(Boss(type, {Hero().Position().x, At(1, 6).y}));
    }
}

TEST_F(EnemyTest, WhoeverRunsAtABosssWindUpGetsAway) {
    constexpr float reactionSeconds = 0.35f;
    for (const BossType type : EnumValues<BossType>) {
        ZombieBase& boss = Boss(type, At(17, 5));
        std::set<std::string> dodged;
        // Attacks are picked by the boss, so the loop repeats until two different ones have been
        // dodged. The cap of 40 ends it for a boss that keeps to one attack, and the size check
        // below then fails.
        for (int tries = 0; tries < 40 && dodged.size() < 2; ++tries) {
            // Both are put back on every try, because the last dodge and attack have moved them.
            // They start three columns apart on one row.
            game.MoveSquad(At(5, 3));
            boss.SetPosition(At(8, 3));
            const auto playing = [&] { return std::string(boss.mainSkeleton->CurrentAnimation()); };
            game.WaitFor("a wind-up", [&] { return playing().starts_with("attack"); });
            // insert also returns the element when the name is already in the set, so this holds
            // the current attack on a repeat too.
            const std::string attack = *dodged.insert(playing()).first;
            // The hero stands still this long after the attack animation begins, then runs
            // straight down, at right angles to the line between them.
            game.Run(reactionSeconds);
            game.Steer({0, -1});
            game.WaitFor("its end", [&] { return playing() != attack; });
            game.Steer({});
            EXPECT_EQ(Wounds(), 0) << EnumName(type) << " " << attack;
            Hero().ReviveFullHealth();
        }
        EXPECT_EQ(dodged.size(), 2u) << EnumName(type);
        boss.SetActive(false);
    }
}

TEST_F(EnemyTest, DamageWaitsForTheSpawnAndKillsOnce) {
    ZombieBase& zombie = game.SpawnZombie(ZombieType::Normal, At(18, 5));
    const std::int64_t full = zombie.GetZombieMaxHeath();
    // Lands during the spawn and must cost nothing: the first health check expects full - 3, not
    // full - 8.
    zombie.Hit(5);
    Risen(zombie).HitWithStay(3);
    // Comes at the same moment as the hit before it and is swallowed. After 0.12 s the next one
    // counts again, which gives full - 6.
    zombie.HitWithStay(3);
    EXPECT_EQ(zombie.CurrentHealth(), full - 3);
    game.Run(0.12f);
    zombie.HitWithStay(3);
    EXPECT_EQ(zombie.CurrentHealth(), full - 6);

    zombie.Hit(1'000'000);
    EXPECT_TRUE(zombie.IsDead());
    // Far more damage than health still leaves exactly 0, never a negative number.
    EXPECT_EQ(zombie.CurrentHealth(), 0);
    // A dead zombie must no longer be found by searches for characters. The squad starts 14
    // columns away, so it does not turn up in this circle.
    EXPECT_EQ(Physics::NearestInCircle(zombie.Position(), 3, MaskOf(Layers::Character)), nullptr);
    EXPECT_TRUE(game.RunUntil([&] { return !zombie.IsActiveAndEnabled(); }, 8));
}

TEST_F(EnemyTest, APooledZombieCarriesNothingOver) {
    // Everything that could stick to a pooled object is laid on here: another rig, the skin of a
    // high level, a burning debuff, a slowdown, a pull and a push.
    ZombieBase& dog = Zombie(ZombieType::DogZombie, At(18, 5), 99);
    EXPECT_EQ(&dog.mainSkeleton->CurrentRig(), &GetRig("zombies/dog"));
    EXPECT_EQ(dog.mainSkeleton->SkinName(), "Z4");
    FlameDebuff(60, 60, 1).Clone()->Apply(nullptr, &dog);
    dog.ChangeSpeedMoveWithPercent(false, 80);
    dog.SetSuckIn(true, {});
    dog.PushHit({1, 0});
    game.Step();
    PoolingManager::Instance().DisableAllObject();

    auto& next = Spawn<ZombieBase>(NamePrefabPool::ZombieNormal, At(9, 2));
    // The dog comes back as a normal zombie, so one pooled object serves several types. If a
    // different object came back, the checks below would prove nothing, hence the assert.
    ASSERT_EQ(&next, &dog);
    next.SpawInRoom(nullptr, 1, false, false, 0);
    Risen(next);
    // Leaves time to reach full speed, and for a leftover burn or slowdown to show in the health
    // and speed below.
    game.Run(1.5f);
    const ZombieStatsInfo& row = GameTables::Get().Zombie(ZombieType::Normal).characterStatsInfos[0];
    EXPECT_NE(&next.mainSkeleton->CurrentRig(), &GetRig("zombies/dog"));
    EXPECT_EQ(next.mainSkeleton->SkinName(), "Z0");
    EXPECT_EQ(next.CurrentHealth(), row.maxHealth);
    EXPECT_NEAR(next.agent->Velocity().Length(), row.moveSpeed, 0.01);
}

TEST_F(EnemyTest, AFrostAndASlowingShotHoldTogetherAndTheStrongerOneCounts) {
    ZombieBase& zombie = Zombie(ZombieType::Normal, At(18, 5));
    const float full = zombie.GetZombieSpeed();
    const auto expectShare = [&](float share) { EXPECT_NEAR(zombie.agent->maxSpeed, full * share, 1e-4f); };

    // Slowing by 80 percent leaves a share of 0.2, while Slowdown(0.8f) leaves 0.8. Together they
    // must give 0.2, the stronger one, and not the product 0.16.
    zombie.ChangeSpeedMoveWithPercent(false, 80);
    zombie.Slowdown(0.8f);
    expectShare(0.2f);
    game.Run(1.5f);
    // The shot has worn off by now, but the frost lasts until ResetSpeedMove, so the share does
    // not change.
    expectShare(0.2f);

    zombie.Slowdown(0.8f);
    // Lifts the frost only. The shot's 0.8 shows again and runs out by itself within the next 1.5
    // s.
    zombie.ResetSpeedMove();
    expectShare(0.8f);
    game.Run(1.5f);
    expectShare(1);
}

TEST_F(EnemyTest, APushOrAPullInMidBlowDoesNotDisarmAZombie) {
    ZombieBase& zombie = Zombie(ZombieType::Normal, Hero().Position() + Vec2{3, 0});
    game.WaitFor("a blow", [&] { return zombie.IsAttacking(); });
    zombie.PushHit({2, 0});
    // Pulls the zombie towards the spot it already stands on, so the blow is interrupted without
    // carrying it away from the hero.
    zombie.SetSuckIn(true, zombie.Position());
    game.Run(0.25f);
    zombie.SetSuckIn(false, {});
    game.Run(1);
    // The interrupted blow may or may not have landed. Healing drops it from the count, so only a
    // new blow can satisfy the next check.
    Hero().ReviveFullHealth();
    ExpectOneBlow(zombie);
}

TEST_F(EnemyTest, NoSpawnPushPullOrJumpEndsInAWall) {
    // This cell is the middle of the block, so the spawn has to find free ground by itself.
    ZombieBase& zombie = Zombie(ZombieType::Normal, At(11, 5));
    EXPECT_FALSE(IsInWall(zombie));
    zombie.SetPosition(At(12, 5));
    for (int frame = 0; frame < 120; ++frame) {
        // For 60 frames only the push to the left drives the zombie against the block. Then a pull
        // towards the far side joins in.
        zombie.SetSuckIn(frame >= 60, At(9, 5));
        zombie.PushHit({-1, 0});
        zombie.SuckInForce(900);
        game.Step();
        // Checked on every frame, since a zombie that crossed the block and came out beyond it
        // would pass a check made only at the end.
        ASSERT_FALSE(IsInWall(zombie));
    }
    zombie.SetActive(false);

    game.MoveSquad(At(10, 5));
    ZombieBase& jumper = Zombie(ZombieType::JumpZombie, At(12, 5));
    // A jump may pass over the block, so being in the wall is allowed here. Killing the jumper at
    // that moment tests that its body does not stay there.
    game.WaitFor("a jump over the block", [&] { return IsInWall(jumper); });
    jumper.Dead();
    game.Run(1);
    EXPECT_FALSE(IsInWall(jumper));
}

TEST_F(EnemyTest, ABomberThatIsShotIsHeardAndHurtsNobody) {
    // Killed in one hit, two units from the hero, which is close enough to matter if its death set
    // off the blast.
    Zombie(ZombieType::BoomZombie, Hero().Position() + Vec2{2, 0}).Hit(1'000'000);
    game.Run(2);
    EXPECT_EQ(Wounds(), 0);
    EXPECT_EQ(Mixer().TimesPlayed("ZombieDie"), 1);
}

TEST_F(EnemyTest, AThrowerLobsThreeFlasksAtWhereItsTargetStood) {
    const Vec2 stood = Hero().Position();
    Zombie(ZombieType::AxitZombie, stood + Vec2{6, 0});
    game.Run(3.9f);
    EXPECT_EQ(Count<AxitFireController>(), 0);
    game.WaitFor(
        "the third flask", [] { return Count<AxitFireController>() == 3; }, 3);
    // The squad leaves only once all three flasks are out. Flasks that followed their target would
    // end near the new place, more than 0.5 from the old one.
    game.MoveSquad(At(4, 8));
    game.Run(2.5f);
    EXPECT_EQ(Count<AxitFireController>(), 3);
    Scene::ForEach<AxitFireController>(
        [&](auto& flask) { EXPECT_LT(Distance(flask.Position(), stood), 0.5); });
    EXPECT_GT(Wounds(), 0);
}

TEST_F(EnemyTest, ACoinZombieRoamsHarmlesslyAndTheCarriersDropTheirLoads) {
    ZombieBase& miser = Zombie(ZombieType::CoinZombie, Hero().Position() + Vec2{2, 0});
    float walked = 0;
    // Adding up the distance of each second counts roaming back and forth, which the distance from
    // start to end would miss. More than 30 in 20 s means over 1.5 per second.
    for (int second = 0; second < 20; ++second) {
        const Vec2 before = miser.Position();
        game.Run(1);
        walked += Distance(before, miser.Position());
    }
    EXPECT_GT(walked, 30);
    EXPECT_EQ(Wounds(), 0);
    miser.Dead();
    EXPECT_THAT(Count<CoinIngameController>(), testing::AllOf(testing::Ge(2), testing::Le(4)));

    Zombie(ZombieType::ItemZombie, At(18, 5)).Dead();
    // Coins are items too, so they are taken out of the count. What remains is the single load of
    // the item zombie, which also shows that the coin zombie dropped nothing but coins.
    EXPECT_EQ(Count<ItemIngameControllerBase>() - Count<CoinIngameController>(), 1);
}

TEST_F(EnemyTest, AfterAWinTheCoinZombieGoesHomeAndLeavesNothing) {
    game.StartLevel(2, {.plan = R"(theme lab
wave
  1 CoinZombie 1
plan
################GG####
#.........1.......a..#
#.........1..........#
#...S.....1..........#
#.........1..........#
#.........1..........#
######################
)"});
    auto& phase = PhaseManager::Instance();
    // Starts the wave directly, so the squad need not walk to it.
    phase.SpawnZombieOfRoom(phase.listRangeSpawnZombie.front().waveSpawnIndex);
    // A reference to the room's own list, so the check at the end sees the list as it is by then.
    const auto& living = phase.CurrentRoom().LivingEnemies();
    game.WaitFor("the coin zombie", [&] { return !living.empty(); });
    ZombieBase& miser = Risen(*living.front());

    PostEvent(EventID::Win, nullptr);
    EXPECT_TRUE(game.RunUntil([&] { return !miser.IsActiveAndEnabled(); }));
    // The zombie is switched off by now but still exists, so its last position can be compared
    // with the place it rose from.
    EXPECT_LE(Distance(miser.Position(), miser.posGroundSpawn->Position()), 1.2);
    EXPECT_EQ(Count<CoinIngameController>(), 0);
    // It went home alive, and no longer counts among the room's enemies.
    EXPECT_TRUE(living.empty());
}

TEST_F(EnemyTest, ADogDashesFasterThanTheSquadRunsAndTrotsSlower) {
    ZombieBase& dog = Zombie(ZombieType::DogZombie, At(19, 2));
    std::vector<float> speeds;
    // The speed is read 1.0, 1.8 and 2.6 s after the spawn, and only the second reading falls into
    // a dash.
    for (const float wait : {1.0f, 0.8f, 0.8f}) {
        game.Run(wait);
        speeds.push_back(dog.agent->Velocity().Length());
    }
    EXPECT_THAT(speeds, testing::ElementsAre(testing::Lt(5), testing::Gt(5), testing::Lt(5)));
}

TEST_F(EnemyTest, AfterAReviveEveryKindFightsOn) {
    for (const ZombieType type : {ZombieType::Normal, ZombieType::JumpZombie, ZombieType::AxitZombie}) {
        SCOPED_TRACE(EnumName(type));
        ZombieBase& zombie = Zombie(type, Hero().Position() + Vec2{4, 0});
        game.WaitFor("an attack",
                     [&] { return zombie.mainSkeleton->CurrentAnimation().starts_with("attack"); });
        PostEvent(EventID::Lose, nullptr);
        game.Run(0.1f);
        PostEvent(EventID::PlayerRevive, nullptr);
        // Lets the interrupted attack pass, so that the animation awaited next belongs to a new
        // one.
        game.Run(2);
        EXPECT_TRUE(
            game.RunUntil([&] { return zombie.mainSkeleton->CurrentAnimation().starts_with("attack"); }));
        zombie.SetActive(false);
    }
}

TEST_F(EnemyTest, TheChargingBossRushesFromAfarAndIsOnlySolidMeanwhile) {
    ZombieBase& boss = Boss(BossType::Boss_10, Hero().Position() + Vec2{8, 0});
    // The exact name matters, as other attacks have names that merely begin with it.
    const auto charges = [&] { return boss.mainSkeleton->CurrentAnimation() == "attack"; };
    // Each revive makes it choose its next attack anew.
    game.WaitFor("a charge", [&] {
        if (charges()) return true;
        // Every poll without a charge puts the boss back at 4.5 from the hero, so it chooses at
        // charging distance and does not wander into reach with another attack.
        boss.SetPosition(Hero().Position() + Vec2{4.5f, 0});
        PostEvent(EventID::PlayerRevive, nullptr);
        return false;
    });
    EXPECT_FALSE(boss.bodyCollider->isTrigger);
    game.WaitFor("its end", [&] { return !charges(); });
    EXPECT_TRUE(boss.bodyCollider->isTrigger);
    EXPECT_LT(Distance(boss.Position(), Hero().Position()), 2.5);
    // The rush hurts once, however long the boss touches the hero on its way.
    EXPECT_EQ(Wounds(), boss.GetZombieDamage());
}

TEST_F(EnemyTest, ABossStandsFirmAndItsDefeatIsRecorded) {
    game.Data().SetFirstPlay(true);
    for (int round = 0; round < 2; ++round) {
        for (const BossType type : {BossType::Boss_3, BossType::Boss_12}) {
            ZombieBase& boss = Boss(type, At(17, 5));
            // With no speed of its own, any movement measured below can only come from the push.
            boss.SetZombieSpeed(0);
            const Vec2 before = boss.Position();
            boss.PushHit({1, 0});
            game.Run(0.3f);
            EXPECT_LT(Distance(boss.Position(), before), 0.1);
            Entity& tick = *GamePlayUI::Instance().MissionText.tick;
            // Switched off first, so that the tick seen after the hit was set by this defeat and
            // not by an earlier round.
            tick.SetActive(false);
            boss.Hit(boss.GetZombieMaxHeath());
            EXPECT_TRUE(tick.IsActiveSelf()) << "the goal is ticked";
            EXPECT_TRUE(game.RunUntil([&] { return !boss.IsActiveAndEnabled(); }, 5));
        }
    }
    EXPECT_TRUE(game.Data().IsBossInLevelDefeated(2));
    // Each boss falls twice, yet Boss_3 is reported only the first time while Boss_12 is reported
    // in both rounds.
    EXPECT_EQ(game.CountEvents("Boss_3_Defeat"), 1);
    EXPECT_EQ(game.CountEvents("Boss_12_Defeat"), 2);
}

}  // namespace
}  // namespace ragtag
