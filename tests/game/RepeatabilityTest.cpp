/// The same seed and the same input give the same game, whether or not anybody is watching.
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frame.h"
#include "engine/scene/Scene.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "harness/GameHarness.h"

namespace ragtag {
namespace {

using enum CharacterNameType;

/// Where every zombie stands after each second of a skirmish, and then the game's next random number.
std::vector<float> Skirmish(std::uint64_t seed, bool drawn) {
    GameHarness game({.seed = seed});
    game.StartLevel(12, {.squad = {Shotgun, Bazoka, Witch}});
    for (const ZombieType type : {ZombieType::Normal, ZombieType::TankZombie, ZombieType::JumpZombie})
        game.SpawnZombie(type, game.Member().Position() + Vec2{2, 1}, 10);
    Input::SetKey(Key::Space, true);

    DrawList list;
    std::vector<float> trace;
    for (int second = 0; second < 8; ++second) {
        game.Steer(Vec2::FromAngle(50.0f * static_cast<float>(second)));
        for (int frame = 0; frame < 60; ++frame) {
            game.Step();
            if (drawn) DrawFrame(list);
        }
        Scene::ForEach<ZombieBase>([&](const ZombieBase& zombie) {
            trace.insert(trace.end(), {zombie.Position().x, zombie.Position().y});
        });
    }
    trace.push_back(Random::Value());
    return trace;
}

TEST(RepeatabilityTest, OnlyTheSeedChangesAFightAndDrawingDoesNot) {
    const std::vector<float> unseen = Skirmish(5, false);
    ASSERT_GT(unseen.size(), 6u);
    EXPECT_EQ(Skirmish(5, true), unseen);
    EXPECT_NE(Skirmish(6, false), unseen);
}

}  // namespace
}  // namespace ragtag
