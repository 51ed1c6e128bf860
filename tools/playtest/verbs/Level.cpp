/*
 * Plays a single level from a prepared save and reports how it went, with a hash to tell whether
 * two runs were the same. SaveAtStage sets the game up before the Robot starts; the robot then
 * calls onFrame, which feeds the StateHash and takes the pictures. The hash is read only after the
 * play has ended.
 */
#include "playtest/verbs/Level.h"

#include <bit>

#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/room/RoomController.h"
#include "playtest/Playtest.h"
#include "playtest/Stage.h"
#include "playtest/robot/Robot.h"

namespace ragtag {
namespace {

constexpr int FramesPerPicture = 60;

/// FNV-1a over where everybody was on every frame, and how they fared.
class StateHash {
public:
    void AddFrame() {
        const auto& level = ZombieModeManager::Instance();
        // The order of both lists goes into the hash too, so the same actors in another order give
        // another value.
        for (const auto& member : level.listPlayerAlive)
            AddActor(member->Position(), member->CurrentHealth());
        for (const auto& enemy : PhaseManager::Instance().CurrentRoom().LivingEnemies())
            AddActor(enemy->Position(), enemy->CurrentHealth());
        Add(level.coinCollect);
    }
    std::string Text() const { return fmt::format("{:016x}", value); }

private:
    // Taking health as 64 bits fixes how many bytes it adds, whatever type the caller has.
    void AddActor(Vec2 position, std::int64_t health) {
        Add(position);
        Add(health);
    }
    template <class T>
    void Add(T item) {
        for (const auto byte : std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(item))
            value = (value ^ byte) * 0x100000001b3;
    }

    std::uint64_t value = 0xcbf29ce484222325;
};

}  // namespace

void PlayLevel(Playtest& playtest, const LevelOptions& options) {
    if (!options.frames.empty()) std::filesystem::create_directories(options.frames);
    SaveAtStage(playtest.Game(), options.number);

    StateHash hash;
    int frame = 0;
    Robot robot(playtest, {.standsStill = options.idle});
    // The lambda holds hash and frame by reference, so both must outlive the robot's play.
    robot.onFrame = [&] {
        hash.AddFrame();
        // The count has already moved on when the name is made: frame 0 gives 1 / 60, so 0000.png,
        // and frame 60 gives 61 / 60, so 0001.png.
        if (!options.frames.empty() && frame++ % FramesPerPicture == 0)
            GameHarness::Screenshot(options.frames / fmt::format("{:04}.png", frame / FramesPerPicture));
    };
    // If the level is never reached, the reports below show a default Attempt.
    const Attempt attempt = robot.ReachLevel() ? robot.PlayLevel() : Attempt{};

    playtest.Report("won", attempt.outcome == Attempt::Outcome::Won);
    playtest.Report("game_seconds", Tenths(attempt.seconds));
    playtest.Report("boss_seconds", Tenths(attempt.bossSeconds));
    playtest.Report("fallen", attempt.fallen);
    playtest.Report("health_percent", std::lround(attempt.healthLeft * 100));
    playtest.ReportText("state_hash", hash.Text());
}

}  // namespace ragtag
