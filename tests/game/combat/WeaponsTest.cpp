/*
 * Measures what the heroes' weapons do to zombies that neither move nor fall. StartWith leaves one
 * hero in the hall with shooting switched off, Dummies sets up the targets, Fire opens fire for a
 * while and Harm reads the health lost so far. Fire does not let go of the trigger, so the weapon
 * goes on shooting after it returns, and several tests build on that. Walls in the split hall show
 * which weapons and chains need a clear line.
 */
#include "engine/render/LineRenderer.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/projectiles/BulletBase.h"
#include "game/combat/projectiles/ChainLaserBeam.h"
#include "game/combat/projectiles/LightningController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

using enum CharacterNameType;

class WeaponsTest : public GameTest {
protected:
    // Large enough that no weapon here uses it up, so the lost health counts the whole damage.
    static constexpr std::int64_t DummyHealth = 1'000'000;
    /// The hall, with a wall down its middle.
    static constexpr const char* SplitHall = R"(theme lab
wave
  1 Normal 1
plan
################GG####
#...................1#
#........#...........#
#........#...........#
#...S....#...........#
#........#...........#
#........#...........#
#........#..........a#
######################
)";

    /// Leaves that hero as the only one who shoots, beyond harm and without critical hits.
    CharacterZombieBase& StartWith(CharacterNameType type, Vec2 position, const char* plan = Hall) {
        game.StartLevel(2, {.squad = {type}, .plan = plan});
        // Pistol is in the squad besides the requested type and stands first. With it dead,
        // game.Member() gives the requested hero, which is why the reference below is taken only
        // afterwards.
        if (type != Pistol) game.Member().Dead();
        game.MoveSquad(position);
        auto& hero = game.Member();
        hero.SetCanAim(false);
        // Critical hits would make the damage vary and spoil the comparisons between two bursts.
        hero.SetPercentCriticalDamage(0);
        hero.CharacterCanShoot(false);
        return hero;
    }
    /// Zombies that stand still and never fall.
    std::vector<ZombieBase*> Dummies(const std::vector<Vec2>& positions) {
        std::vector<ZombieBase*> dummies;
        for (const Vec2 position : positions) {
            ZombieBase& zombie = *dummies.emplace_back(&game.SpawnZombie(ZombieType::Normal, position));
            zombie.SetHealth(DummyHealth);
            zombie.SetZombieSpeed(0);
        }
        // Nothing is measured until every zombie has finished spawning.
        game.WaitFor("the zombies", [&] { return std::ranges::none_of(dummies, &ZombieBase::IsSpawning); });
        return dummies;
    }
    void Fire(CharacterZombieBase& hero, float seconds) {
        // Both switches are needed: isShoot is the trigger for the whole squad, and
        // CharacterCanShoot releases the hero that StartWith held back.
        ZombieModeManager::Instance().isShoot = true;
        hero.CharacterCanShoot(true);
        game.Run(seconds);
    }
    static std::int64_t Harm(const ZombieBase* dummy) { return DummyHealth - dummy->CurrentHealth(); }
};

class EachWeaponTest : public WeaponsTest, public testing::WithParamInterface<CharacterNameType> {};

TEST_P(EachWeaponTest, HitsOnEverySideNearAndFarAndStopsWhenToldTo) {
    const Vec2 spot = At(10, 4);
    auto& hero = StartWith(GetParam(), spot);
    // The offsets cover distances of 6, 5 and 4 and then two targets within 0.6, almost touching
    // the hero.
    for (const Vec2 offset : {Vec2{6, 0}, {-4, 3}, {0, -4}, {0.6f, 0}, {-0.3f, 0.5f}}) {
        SCOPED_TRACE(fmt::format("a zombie at {}, {}", offset.x, offset.y));
        ZombieBase* dummy = Dummies({spot + offset}).front();
        Fire(hero, 2);
        EXPECT_GT(Harm(dummy), 0);

        hero.DisableStatus();
        // Shots in flight and lingering flames get two seconds to run out. Harm that still grows
        // after that comes from a weapon that did not stop.
        game.Run(2);
        const std::int64_t harm = Harm(dummy);
        game.Run(2);
        EXPECT_EQ(Harm(dummy), harm);
        // Lifts the ban on moving before the next offset; Fire allows shooting again by itself.
        hero.CharacterCanMove(true);
        // Takes the old target away, so that the next zombie is the only one to aim at.
        dummy->SetActive(false);
    }
}

// Names each case after its hero instead of a number.
INSTANTIATE_TEST_SUITE_P(Heroes, EachWeaponTest, testing::ValuesIn(EnumValues<CharacterNameType>),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

TEST_F(WeaponsTest, TheTargetIsTheNearestZombieThatNoWallHides) {
    auto& hero = StartWith(Pistol, At(8, 4), SplitHall);
    // The zombie at column 10 is nearest, two columns away, but the wall in column 9 hides it. Of
    // the other two, the one at column 5 is nearer than the one at column 4, and it comes last in
    // the list so that order alone cannot pick it.
    const auto dummies = Dummies({At(10, 4), At(4, 4), At(5, 4)});
    game.Run(0.1f);
    EXPECT_EQ(hero.GetEnemyTransformTarget(), &dummies[2]->GetEntity());
    EXPECT_FALSE(hero.FacesRight());
}

TEST_F(WeaponsTest, FlameAndLightningPassOverAWoodenBoxForTheZombieBehindIt) {
    std::string plan = Hall;
    // Puts a wooden box three cells to the right of the start mark, in the same row of the plan.
    plan[plan.find('S') + 3] = Glyph::WoodBox;
    for (const auto& [type, distance] : {std::pair{Flamethrower, 3.0f}, {Witch, 7.0f}}) {
        SCOPED_TRACE(EnumName(type));
        const Vec2 besideBox = At(7, 4) - Vec2{0, 1};
        StartWith(type, besideBox - Vec2{2.5f, 0}, plan.c_str());
        while (game.Member().type != type) game.Member().Dead();
        game.MoveSquad(besideBox - Vec2{2.5f, 0});
        ZombieBase* dummy = Dummies({besideBox + Vec2{distance, 0}}).front();
        Fire(game.Member(), 1);
        // The box must not be chosen as the target in place of the zombie behind it.
        EXPECT_EQ(game.Member().GetEnemyTransformTarget(), &dummy->GetEntity());
        EXPECT_GT(Harm(dummy), 0);
    }
}

TEST_F(WeaponsTest, ThePowerUpRaisesDamageAndRateOfFireInMidBurstAndLeavesNothingBehind) {
    auto& hero = StartWith(Gatling, At(6, 4));
    hero.SetDameShoot(1000);
    ZombieBase* dummy = Dummies({hero.Position() + Vec2{3, 0}}).front();
    const auto harmOfABurst = [&] {
        // The first 0.3 seconds are not counted, so the measured four seconds begin with the
        // weapon already firing.
        Fire(hero, 0.3f);
        const std::int64_t before = Harm(dummy);
        game.Run(4);
        return static_cast<double>(Harm(dummy) - before);
    };
    const double plain = harmOfABurst();
    // The hero is still shooting from the last burst, so the power-up takes hold in the middle of
    // it.
    hero.Pow();
    const double power = RemoteConfigManager::Instance().powerIngame.powerValue;
    // Damage and rate of fire each grow by powerValue, so the harm grows by its square: a value of
    // 1.5 would give 2.25.
    EXPECT_NEAR(harmOfABurst() / plain, power * power, 0.2);
    hero.DePow();
    EXPECT_NEAR(harmOfABurst() / plain, 1, 0.1);
}

TEST_F(WeaponsTest, TappingTheTriggerIsNoFasterThanHoldingIt) {
    for (const CharacterNameType type : {Ak47, TwoPistol, Gatling, Shotgun, Archer}) {
        SCOPED_TRACE(EnumName(type));
        std::int64_t harm[2] = {};
        for (const bool taps : {false, true}) {
            auto& hero = StartWith(type, At(6, 4));
            hero.SetDameShoot(1000);
            ZombieBase* dummy = Dummies({hero.Position() + Vec2{3, 0}}).front();
            hero.CharacterCanShoot(true);
            // Let go for three frames out of six: each press comes while the last loop still runs.
            for (int frame = 0; frame < 300; ++frame) {
                // When tapping, frames 0 to 2 press, 3 to 5 let go, 6 to 8 press again, and so on.
                ZombieModeManager::Instance().isShoot = !taps || frame / 3 % 2 == 0;
                game.Step();
            }
            ZombieModeManager::Instance().isShoot = false;
            // Shots already on their way still count, so they get time to land before the harm is
            // read.
            game.Run(2);
            harm[taps] = Harm(dummy);
        }
        // Some pellets and arrows stray past it either way.
        EXPECT_GT(harm[true], 0);
        EXPECT_LT(static_cast<double>(harm[true]), 1.1 * static_cast<double>(harm[false]));
    }
}

// The struck zombie takes 10 from the rocket and 10 from the blast. The one 1.5 away takes the
// blast alone, and the one 4.5 away is out of its range.
TEST_F(WeaponsTest, ARocketHitsWhomItStrikesTwiceAndThoseNearOnce) {
    StartWith(Pistol, At(3, 4));
    const Vec2 spot = At(10, 4);
    const auto dummies = Dummies({spot, spot + Vec2{1.5f, 0}, spot + Vec2{4.5f, 0}});
    auto& rocket = Spawn<BulletBase>(NamePrefabPool::BazookaRocketBullet0, spot + Vec2{-4, 1});
    rocket.SetDame(10, false);
    rocket.MoveBullet();
    game.Run(1.5f);
    EXPECT_THAT((std::array{Harm(dummies[0]), Harm(dummies[1]), Harm(dummies[2])}),
                testing::ElementsAre(20, 10, 0));
    EXPECT_FALSE(rocket.GetEntity().IsActiveSelf());
}

TEST_F(WeaponsTest, LightningJumpsFromZombieToZombieButNotThroughWallsOrAcrossGaps) {
    const Vec2 byTheWall = At(8, 4);
    auto& witch = StartWith(Witch, byTheWall - Vec2{7, 0}, SplitHall);
    // The first zombie stands 3 from the witch, the second 3.6 from the first, the third 3.6 from
    // the second. The fourth is just behind the wall. The fifth is only 5 from the witch but 7.6
    // from the nearest linked zombie, too far for a jump.
    const auto dummies = Dummies(
        {byTheWall - Vec2{4, 0}, byTheWall + Vec2{-2, 3}, byTheWall, At(10, 4), byTheWall + Vec2{-11, -3}});
    Fire(witch, 1);
    for (const int linked : {0, 1, 2}) EXPECT_GT(Harm(dummies[linked]), 0) << linked;
    EXPECT_EQ(Harm(dummies[3]), 0);
    EXPECT_EQ(Harm(dummies[4]), 0);
}

TEST_F(WeaponsTest, OfTheTwoChainsForShowOnlyTheLaserStopsAtWalls) {
    auto& hero = StartWith(Pistol, At(4, 4), SplitHall);
    const auto dummies = Dummies({At(6, 4), At(8, 4), At(10, 4)});
    Entity& holder = Scene::Root().AddChild("Chains");
    auto& laser = holder.Add<ChainLaserBeam>();
    auto& lightning = holder.Add<LightningController>();
    // The holder is built by hand, so the line that the lightning draws with has to be connected
    // here.
    lightning.laserLinerender = &holder.Add<LineRenderer>();
    for (EnemyChain* chain : std::array<EnemyChain*, 2>{&laser, &lightning})
        chain->SetStartPosTrans(*hero.posSpawnBullet, *hero.aimTrans);
    game.Run(0.2f);
    EXPECT_EQ(laser.Members().size(), 2u);
    EXPECT_EQ(lightning.Members().size(), 3u);

    // Removes the middle link. The zombie at column 10 is now hidden by the wall for the laser and
    // too far from column 6 for the lightning, so both chains shrink to one.
    dummies[1]->Dead();
    game.Run(0.1f);
    EXPECT_EQ(laser.Members().size(), 1u);
    EXPECT_EQ(lightning.Members().size(), 1u);
}

TEST_F(WeaponsTest, FlameAndLightningBurnAboutFourteenTimesASecondAtAnyFrameRate) {
    for (const CharacterNameType type : {Flamethrower, Witch}) {
        StartWith(type, At(6, 4));
        while (game.Member().type != type) game.Member().Dead();
        auto& hero = game.Member();
        // With a damage of 1, each point of harm is one tick.
        hero.SetDameShoot(1);
        ZombieBase* dummy = Dummies({hero.Position() + Vec2{4, 0}}).front();
        // Gives the weapon time to reach the zombie before counting starts, and leaves it firing.
        Fire(hero, 0.5f);
        for (const int framesPerSecond : {30, 144}) {
            const std::int64_t before = Harm(dummy);
            for (int frame = 0; frame < 2 * framesPerSecond; ++frame)
                game.App().Step(1.0f / static_cast<float>(framesPerSecond));
            // Over two seconds, 28.5 ticks are one about every 0.07 seconds. Rounding that up to
            // whole frames would make it 0.1 seconds at 30 frames a second and give only 20, so
            // the time left over must carry on to the next tick.
            EXPECT_NEAR(static_cast<double>(Harm(dummy) - before), 28.5, 1.5)
                << EnumName(type) << " at " << framesPerSecond;
        }
    }
}

}  // namespace
}  // namespace ragtag
