/*
 * Checks how the squad moves, takes damage, heals, carries timed effects and leaves through the
 * gate. The tests start a level with a chosen squad, change its members directly or through the
 * stick, let game time pass with game.Run and then read the members' public state. Much depends on
 * the order and length of those runs, because shields, flashes and buffs are recognised by the
 * moment at which they end. Buffs and debuffs are applied as clones of a temporary.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/buffs/Buff.h"
#include "game/combat/buffs/Debuff.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/flow/ZombieModeManager.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

using enum CharacterNameType;

class SquadTest : public GameTest {
protected:
    // Copies the positions of the living members, so a result can be compared with a later state.
    // The order is that of listPlayerAlive, which the settling test matches by index with
    // game.Member.
    static std::vector<Vec2> Positions() {
        std::vector<Vec2> positions;
        for (const auto& member : ZombieModeManager::Instance().listPlayerAlive)
            positions.push_back(member->Position());
        return positions;
    }
    static std::vector<CharacterNameType> Everybody() {
        return {EnumValues<CharacterNameType>.begin(), EnumValues<CharacterNameType>.end()};
    }
};

TEST_F(SquadTest, AMemberIsAtFullSpeedAtOnceAndStopsWhenTheStickIsLetGo) {
    StartInHall();
    auto& hero = game.Member();
    game.MoveSquad(At(12, 4));
    game.Run(0.2f);
    const Vec2 start = hero.Position();
    game.Steer({-1, 0});
    game.Run(1);
    // After one second the distance covered equals the speed, give or take 0.35. A slow run-up
    // would fall short of that.
    EXPECT_NEAR(start.x - hero.Position().x, hero.moveSpeed, 0.35f);
    EXPECT_FALSE(hero.FacesRight());
    EXPECT_EQ(hero.mainSkeleton->CurrentAnimation(), "run_leg");

    const Vec2 released = hero.Position();
    game.Steer({});
    game.Run(1);
    EXPECT_LT(Distance(hero.Position(), released), 0.5f);
    EXPECT_EQ(hero.mainSkeleton->CurrentAnimation(), "idle");
}

TEST_F(SquadTest, AScatteredSquadPacksRoundItsCentreAndThenStandsStill) {
    StartInHall(Everybody());
    game.Steer({1, 0});
    game.Run(0.2f);
    // Spreads the members over ten columns and four rows; the sixth, with i = 5, lands at column
    // 8, row 3.
    for (int i = 0; i < 10; ++i) game.Member(i).SetPosition(At(3 + i, 2 + i % 4));
    game.Run(0.1f);
    game.Steer({});
    game.Run(4);

    // The squad has had four seconds to pack. Comparing this snapshot with the positions a second
    // later exposes members that keep jostling each other, even by a thousandth.
    const std::vector<Vec2> settled = Positions();
    game.Run(1);
    for (size_t i = 0; i < settled.size(); ++i) {
        EXPECT_LT(Distance(settled[i], ZombieModeManager::Instance().PosCentralCharacter()), 5);
        EXPECT_LT(Distance(settled[i], game.Member(i).Position()), 0.001f);
        EXPECT_FALSE(game.Member(i).isRunning);
    }
}

// The wall in column 9 is open only in rows 4 and 5, so ten members must squeeze through a gap of
// two cells while the stick points straight right. Being past column 11 means that nobody is
// caught at the wall.
TEST_F(SquadTest, HoldingTheStickTakesTheWholeSquadThroughADoorway) {
    game.StartLevel(2, {.squad = Everybody(), .plan = R"(theme lab
wave
  1 Normal 1
plan
####################GG####
#........#..............1#
#........#...............#
#........#...............#
#...S....................#
#........................#
#........#...............#
#........#..............a#
##########################
)"});
    game.Steer({1, 0});
    game.Run(6);
    for (const Vec2 position : Positions()) EXPECT_GT(position.x, At(11, 4).x);
}

TEST_F(SquadTest, UpgradesCountAtTheStartAndWhenTheyAreBought) {
    game.OpenHome(2, {.squad = {Shotgun}, .heroLevel = 7, .plan = Hall});
    // Works out the expected damage from the first row of the character's configuration, with the
    // level as the only thing that varies.
    const auto damageAt = [&](CharacterNameType type, int level) {
        const CharacterStatsInfo& first = game.Data().GetConfigCharacterByType(type)->FirstRow();
        return GameConfiguration::CharacterStatsUpgradeFormula(first.damage, first.upgradeDamageCoefficient,
                                                               level);
    };
    EXPECT_EQ(game.Member(0).dameShoot, damageAt(Pistol, 7));

    // Loops over a copy, because SetCharacterData writes to the list that is being read.
    for (CharacterData hero : std::vector(game.Data().ListCharacterData())) {
        hero.level = 12;
        game.Data().SetCharacterData(hero);
    }
    // The event names Shotgun alone. Pistol keeps its level 7 damage although its saved level is
    // 12 by now, so only the named type reads its stats again.
    PostEvent(EventID::UpdatePlayerStats, nullptr, Shotgun);
    EXPECT_EQ(game.Member(0).dameShoot, damageAt(Pistol, 7));
    EXPECT_EQ(game.Member(1).dameShoot, damageAt(Shotgun, 12));
}

// Counted from the start of the shield, the hits fall at 2.9, 3.1, 3.2 and 3.4 seconds. The first
// is dodged, the second is taken by the guard, the third falls into the short pause after the
// guard, and only the fourth costs health.
TEST_F(SquadTest, AShieldDodgesThenGuardsOnceAndThenHitsHurtAgain) {
    StartInHall();
    auto& hero = game.Member();
    hero.ActiveShieldTime(false);
    game.Run(2.9f);
    hero.Hit(10);
    game.Run(0.2f);
    hero.Hit(10);
    game.Run(0.1f);
    hero.Hit(10);
    EXPECT_TRUE(hero.IsFullHealth());
    game.Run(0.2f);
    hero.Hit(10);
    EXPECT_EQ(hero.CurrentHealth(), hero.MaxHealth() - 10);
}

TEST_F(SquadTest, AHurtingHitFlashesTheBodyAndLowHealthThrobsUntilHealed) {
    StartInHall();
    auto& hero = game.Member();
    const auto isWhite = [&] { return hero.mainSkeleton->color == Color::White(); };
    // Watches 50 frames, about 0.83 seconds, and remembers any tint, since a throbbing body may be
    // white in a single frame.
    const auto throbs = [&] {
        bool tinted = false;
        for (int frame = 0; frame < 50; ++frame) {
            game.Run(1.0f / 60);
            tinted = tinted || !isWhite();
        }
        return tinted;
    };
    hero.ActiveShieldTime(false);
    hero.Hit(10);
    game.Run(1.0f / 60);
    EXPECT_TRUE(isWhite()) << "a dodged hit";
    game.Run(3.5f);
    hero.Hit(10);
    // The guard takes the first of these hits and the pause after it swallows the second, so
    // neither may flash.
    hero.Hit(10);
    game.Run(1.0f / 60);
    EXPECT_TRUE(isWhite()) << "the guard takes the hit";

    game.Run(0.5f);
    hero.Hit(10);
    game.Run(1.0f / 60);
    EXPECT_FALSE(isWhite());
    game.Run(0.2f);
    EXPECT_TRUE(isWhite());
    EXPECT_FALSE(throbs());

    // Leaves exactly a quarter of the maximum: with 90 of 100 left, the hit is 65 and 25 remain.
    hero.Hit(hero.CurrentHealth() - hero.MaxHealth() / 4);
    // Lets the flash of the hit itself fade, so that throbs can only see the low health.
    game.Run(0.2f);
    EXPECT_TRUE(throbs());
    hero.InscreaseCurrentHealthWithPercent(50);
    EXPECT_FALSE(throbs());
    EXPECT_EQ(hero.mainSkeleton->color.a, 1);
}

TEST_F(SquadTest, AHealIsItsPercentageOfTheMaximumHoweverSmallThatIs) {
    StartInHall();
    auto& hero = game.Member();
    // Half of 99 is 49.5 and rounds down to 49. The last row guards against a rounding slip, as
    // 0.35 has no exact binary form and a careless cut could give 34.
    for (const auto [maximum, percent, healed] : {std::array{99, 50, 49}, {250, 50, 125}, {100, 35, 35}}) {
        hero.SetMaxHealth(maximum);
        // Leaves one health point, which relies on SetMaxHealth filling the health up as well.
        hero.Hit(maximum - 1);
        hero.InscreaseCurrentHealthWithPercent(static_cast<float>(percent));
        EXPECT_EQ(hero.CurrentHealth(), 1 + healed);
    }
}

TEST_F(SquadTest, TheRevivedKeepNothingOfTheBuffsThatTheyDiedWith) {
    StartInHall({Gatling});
    auto& hero = game.Member(1);
    const float speed = hero.moveSpeed;
    SpeedBuff(5, 2).Clone()->Apply(&hero, nullptr);
    game.Run(0.1f);
    EXPECT_EQ(hero.moveSpeed, speed + 2);

    hero.Hit(hero.MaxHealth());
    EXPECT_THAT(game.LivingSquad(), testing::ElementsAre(Pistol));
    // A buff given to a dead member must neither heal it nor leave an effect playing.
    HealthBuff(2, 4, 10).Clone()->Apply(&hero, nullptr);
    game.Run(1);
    EXPECT_EQ(hero.CurrentHealth(), 0);
    hero.GetEntity().ForEachInChildren<ParticleSystem>([](auto& each) { EXPECT_FALSE(each.IsPlaying()); });

    hero.Revive();
    EXPECT_TRUE(hero.IsFullHealth() && hero.isTimeShield);
    // Only about 1.1 of the buff's 5 seconds have passed, so the speed is back because of the
    // death and not because the time ran out.
    EXPECT_EQ(hero.moveSpeed, speed);
}

TEST_F(SquadTest, TimedEffectsTickEndAndReplaceTheirOwnKind) {
    StartInHall();
    auto& hero = game.Member();
    hero.SetMaxHealth(1000);
    PoisonDebuff(2, 4, 100).Clone()->Apply(&hero, nullptr);
    game.Run(3);
    // Four turns in two seconds plus the tick at the start make five, each taking 100 from the
    // 1000.
    EXPECT_EQ(hero.CurrentHealth(), 500) << "once at the start and once for each turn";

    HealthBuff(2, 4, 1).Clone()->Apply(&hero, nullptr);
    game.Run(0.25f);
    HealthBuff(2, 4, 2).Clone()->Apply(&hero, nullptr);
    game.Run(3);
    // The first buff ticks once, for 1 percent or 10, before the second replaces it at 0.25
    // seconds, ahead of its next turn at 0.5. The second then ticks five times for 20.
    EXPECT_EQ(hero.CurrentHealth(), 500 + 10 + 5 * 20);

    hero.SetDameShoot(8);
    for (int pickups = 0; pickups < 2; ++pickups) {
        DamageBuff(1, 0.25f).Clone()->Apply(&hero, nullptr);
        game.Run(0.8f);
        // The second pickup restarts the time without stacking: 8 * 1.25 stays 10. It comes at 0.8
        // seconds, so the effect lasts until 1.8 and is over at the last check, at 2.0.
        EXPECT_EQ(hero.dameShoot, 10);
    }
    game.Run(0.4f);
    EXPECT_EQ(hero.dameShoot, 8);
}

TEST_F(SquadTest, ASpeedBoostDuringASpeedBuffOutlastsTheBuffAloneWithoutKeepingIt) {
    StartInHall();
    auto& hero = game.Member();
    hero.SetMoveSpeed(4);
    SpeedBuff(1, 0.5f).Clone()->Apply(&hero, nullptr);
    game.Run(0.1f);
    hero.InscreaseMaxSpeedWithPercent(0.25f);
    // The boost is a quarter of the base speed 4 and not of the buffed 4.5, so 4 + 1 + 0.5 = 5.5.
    // When the buff ends, only its own 0.5 goes.
    EXPECT_FLOAT_EQ(hero.moveSpeed, 5.5f);
    game.Run(1);
    EXPECT_FLOAT_EQ(hero.moveSpeed, 5);
}

TEST_F(SquadTest, DamageRollsCoverTheirRangeAndNoMore) {
    StartInHall();
    constexpr std::int64_t huge = 1'000'000'000'000;
    // A roll lies at most 3 below the damage and never under 1. The huge value shows that no step
    // passes through a 32-bit integer or a float, which could not keep a difference of 3.
    for (const auto [damage, least, most] :
         {std::array<std::int64_t, 3>{10, 7, 10}, {2, 1, 2}, {0, 1, 1}, {huge, huge - 3, huge}}) {
        game.Member().SetDameShoot(damage);
        // With at most four possible results, 200 rolls make it practically certain that both ends
        // turn up.
        std::vector<std::int64_t> rolls(200);
        std::ranges::generate(rolls, [&] { return game.Member().RandomDame(); });
        EXPECT_EQ(std::ranges::min(rolls), least);
        EXPECT_EQ(std::ranges::max(rolls), most);
    }
}

TEST_F(SquadTest, AWholeSquadFindsRoomInTheGateAndTeleportsOut) {
    StartInHall(Everybody());
    Entity& gate = Scene::Root().AddChild("Gate", At(12, 2));
    for (int i = 0; i < 10; ++i) game.Member(i).SetBotMoveToPos(gate);
    game.Run(12);
    for (int i = 0; i < 10; ++i) {
        // Ten bodies cannot share one point, so each only has to end within 1.6 of the gate. An
        // alpha of 0 means that it has faded out.
        EXPECT_LT(Distance(game.Member(i).Position(), gate.Position()), 1.6f);
        EXPECT_EQ(game.Member(i).mainSkeleton->color.a, 0);
    }
}

}  // namespace
}  // namespace ragtag
