/*
 * Takes objects from the pools after starting in the hall, and steps the game to see what the
 * bursts among them show. One test goes through the keys one at a time; the other holds a set of
 * effects together while time passes.
 */
#include "engine/render/ParticleSystem.h"
#include "game/framework/PoolingManager.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

using enum NamePrefabPool;
using PoolsTest = GameTest;

// The sum is zero only when none of the systems visited has a particle left.
size_t ParticlesOf(const Entity& effect) {
    size_t count = 0;
    effect.ForEachInChildren<ParticleSystem>(
        [&](const ParticleSystem& system) { count += system.ParticleCount(); });
    return count;
}

// Art that an object names and the assets lack is a logged error, which fails any test.
TEST_F(PoolsTest, EveryKeyButNoneYieldsAnObject) {
    StartInHall();
    auto& pools = PoolingManager::Instance();
    EXPECT_EQ(pools.GetObject(None), nullptr);
    for (const NamePrefabPool key : EnumValues<NamePrefabPool>) {
        if (key == None) continue;
        Entity* object = pools.GetObject(key, At(14, 4));
        EXPECT_NE(object, nullptr) << EnumName(key);
        // A missing object is reported without ending the loop, hence the check for null.
        // Switching each one off keeps the objects of this loop from being active side by side.
        if (object) object->SetActive(false);
    }
}

TEST_F(PoolsTest, ABurstShowsAtOnceAndIsOverBeforeItsPoolTakesItBack) {
    StartInHall();
    std::vector<Ref<Entity>> bursts;
    for (const NamePrefabPool key :
         {Blood, Blood2, BloodGreen, BloodGreen1, Explosion, ExplosionFire, FireballExplosion, ShieldBreak,
          BlackHoleExplosion, FreezeAreaExplosion, BuffHealthOnceVFX, DustDirtySmoke, UpgradeZone,
          BossHitGreen, CoinBlast, CharacterTeleportVFX, BossDeadVFX, StarExplosionVFX}) {
        // All the bursts are taken before the first step, so the same stretch of time serves for
        // each of them.
        bursts.emplace_back(PoolingManager::Instance().GetObject(key, At(8, 4)));
    }
    // A single step must already bring out particles, so an effect that starts with a delay fails
    // here.
    game.Step();
    for (const auto& burst : bursts) EXPECT_GT(ParticlesOf(*burst), 0u) << burst->name;
    // An effect that loops, or whose particles live on past this run, fails the check below.
    game.Run(2);
    for (const auto& burst : bursts) EXPECT_EQ(ParticlesOf(*burst), 0u) << burst->name;
}

}  // namespace
}  // namespace ragtag
