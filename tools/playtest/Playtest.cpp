#include "playtest/Playtest.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/combat/WalkerShape.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/Layers.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/room/RoomController.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

/// A fault that comes back on every frame would bury everything else.
constexpr int MostErrorsPrinted = 20;
/// A crowd may press a walker a little way into a wall, but never up to its middle.
constexpr float Core = 0.05f;

void CheckOnFloor(std::string_view who, Vec2 position) {
    std::vector<Collider*> walls;
    Physics::OverlapCircle(position + WalkerOffset, Core, MaskOf(Layers::Wall), walls);
    if (!walls.empty() || !PhaseManager::Instance().numericBoundaries.Contains(position))
        Log::Error("level {}: {} is in a wall or outside at ({:.1f}, {:.1f})",
                   GameData::I()->CurrentLevel() + 1, who, position.x, position.y);
}

}  // namespace

Playtest::Playtest(HarnessSettings wanted) : settings(std::move(wanted)), dice(~settings.seed) {
    Log::SetSink([this](LogLevel level, std::string_view line) {
        // A listener that throws only gets a warning, though something is broken.
        const bool isError = level == LogLevel::Error || line.starts_with("Error when PostEvent");
        if (isError && ++errors <= MostErrorsPrinted) fmt::print(stderr, "error: {}\n", line);
    });
    try {
        NewGame(settings);
    } catch (...) {
        // Such as a data folder that another game holds: the sink must not outlive this.
        Log::SetSink({});
        throw;
    }
}

GameHarness& Playtest::NewGame(HarnessSettings other) {
    game.reset();
    game = std::make_unique<GameHarness>(std::move(other));
    return *game;
}

Playtest::~Playtest() {
    game.reset();
    Log::SetSink({});
}

void Playtest::Stuck(std::string_view why) {
    ++stuck;
    fmt::print(stderr, "stuck: {}\n", why);
}

void Playtest::CheckInvariants() {
    if (game->Data().Coin() < 0 || game->Data().Diamond() < 0) Log::Error("a balance is below zero");
    if (!PhaseManager::Exists() || !PhaseManager::Instance().phaseStarted) return;

    for (const auto& member : ZombieModeManager::Instance().listPlayerAlive) {
        if (!member->isMoveToGate) CheckOnFloor("a squad member", member->Position());
        if (member->CurrentHealth() <= 0 || member->CurrentHealth() > member->MaxHealth())
            Log::Error("a living member has {} of {} health", member->CurrentHealth(), member->MaxHealth());
    }
    for (const auto& enemy : PhaseManager::Instance().CurrentRoom().LivingEnemies()) {
        // Its feet are off while it climbs out of its hole or jumps.
        if (enemy->dynamicObstacle->IsActiveSelf()) CheckOnFloor("a zombie", enemy->Position());
    }
}

double Playtest::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Playtest::Finish() {
    game.reset();
    fmt::print("{{\"errors\": {}, \"stuck\": {}{}}}\n", errors.load(), stuck, keys);
    return errors == 0 && stuck == 0 ? 0 : 1;
}

}  // namespace ragtag
