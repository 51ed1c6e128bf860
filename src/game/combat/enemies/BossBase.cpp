/*
 * Gives a boss its sounds and achievement from a table indexed by its type, and runs its default
 * attack and death. Damage set through ZombieBase is passed on to the second attack collider. On
 * death the level goal is ticked and the fall begins at once, then the defeat is tracked and saved
 * and the room is told. Derived bosses change parts of this by overriding Attack, Fall or
 * ShouldTrackDefeat.
 */
#include "game/combat/enemies/BossBase.h"

#include <array>

#include "engine/core/Random.h"
#include "game/combat/enemies/ZombieAttackCollider.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/framework/AudioManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/meta/achievements/AchivementController.h"
#include "game/savegame/GameData.h"
#include "game/services/VibrationManager.h"
#include "game/services/analytics/TrackingManager.h"

namespace ragtag {
namespace {

/// Long legs: a boss covers ground without hurrying its stride.
constexpr float BossMoveSpeedToAnimation = 0.1f;

struct BossTraits {
    std::string_view appearSound;
    std::array<std::string_view, 2> attackSounds;
    std::string_view deathSound;
    std::string_view achievement;
};

// Rows are found by the numeric value of BossType, so they must stay in the order of the enum. Too
// many rows do not compile, but a missing one would silently become empty strings at the end.
// Several bosses share sounds, while each has its own achievement.
constexpr std::array<BossTraits, EnumCount<BossType>> Traits{{
    {"Boss1ZombieAppear", {"Boss1ZombieAttack1", "Boss1ZombieAttack2"}, "Boss1ZombieDie", "24"},
    {"Boss2ZombieAppear", {"Boss2ZombieAttack1", "Boss2ZombieAttack2"}, "Boss2ZombieDie", "25"},
    {"Boss3ZombieAppear", {"Boss3ZombieAttack1", "Boss3ZombieAttack2"}, "Boss3ZombieDie", "23"},
    {"Boss4ZombieAppear", {"Boss4ZombieAttack1", "Boss4ZombieAttack2"}, "Boss4ZombieDie", "22"},
    {"Boss1ZombieAppear", {"Boss3ZombieAttack1", "Boss3ZombieAttack2"}, "Boss1ZombieDie", "26"},
    {"Boss1ZombieAppear", {"Boss3ZombieAttack1", "Boss3ZombieAttack2"}, "Boss2ZombieDie", "27"},
    {"Boss1ZombieAppear", {"Boss3ZombieAttack1", "Boss3ZombieAttack2"}, "Boss3ZombieDie", "28"},
    {"Boss1ZombieAppear", {"Boss3ZombieAttack1", "Boss3ZombieAttack2"}, "Boss4ZombieDie", "29"},
    {"Boss1ZombieAppear", {"Boss3ZombieAttack1", "Boss3ZombieAttack2"}, "Boss3ZombieDie", "30"},
    {"Boss1ZombieAppear", {"Boss10ZombieAttack1", "Boss10ZombieAttack2"}, "Boss4ZombieDie", "31"},
    {"Boss1ZombieAppear", {"Boss2ZombieAttack2", "Boss11ZombieAttack2"}, "Boss4ZombieDie", "32"},
    {"Boss1ZombieAppear", {"Boss1ZombieAttack1", "Boss1ZombieAttack1"}, "Boss4ZombieDie", "33"},
}};

// A type outside the table throws std::out_of_range instead of reading past its end.
const BossTraits& TraitsOf(BossType type) { return Traits.at(static_cast<size_t>(type)); }

}  // namespace

void BossBase::OnCreate() {
    ZombieBase::OnCreate();
    // Looked up once per object, so BossType must be set before creation. The result may be null,
    // and its users check for that.
    bossInfoConfig = GameData::I()->GetConfigBossByType(BossType);
    valueCoreMoveSpeedAnim = BossMoveSpeedToAnimation;
}

void BossBase::SpawInRoom(RoomController* room, int level, bool tutorialZombie, bool idleInHomeZombie,
                          int waveID) {
    ZombieBase::SpawInRoom(room, level, tutorialZombie, idleInHomeZombie, waveID);
    PlaySound(TraitsOf(BossType).appearSound);
}

void BossBase::SetDamePrivate(std::int64_t value) {
    // ZombieBase::SetDame calls this after setting the first collider, so both reaches deal the
    // same damage.
    if (bossCollider2) bossCollider2->SetDame(value);
}

void BossBase::OnLose() {
    ZombieBase::OnLose();
    // Heard only from a living, active boss, since the event arrives through React.
    characterAudioControl->ShotAudioClip("BossZombieLaugh");
}

std::string_view BossBase::AttackSound(int attack) const {
    return TraitsOf(BossType).attackSounds.at(attack);
}

void BossBase::Attack() {
    ZombieBase::Attack();
    // The result indexes the two attack sounds, so it has to be 0 or 1.
    const int choice = Random::Range(0, 2);
    PlayMeleeAttack(CharacterState::BossZombieAttack[choice], 1, AttackSound(choice));
}

void BossBase::Fall() {
    // The fade waits for the death animation to complete.
    PlayDie({*this, [this] { FadeAway(); }});
}

void BossBase::ActionDeadPrivate() {
    VibrationManager::Instance().Vibrate(HapticType::MediumImpact);
    // Every boss ticks the level's goal, the charging and the winged one too.
    GamePlayUI::Instance().CompletedMissionIngame();
    Fall();

    GameData& save = *GameData::I();
    // This check must come before SetBossDefeatInLevel below: an override of ShouldTrackDefeat
    // reads that same record, and a first defeat would otherwise already look like a repeat.
    if (save.FirstPlay() && ShouldTrackDefeat())
        TrackingManager::Instance().TrackEvent(fmt::format("{}_Defeat", EnumName(BossType)));
    AchivementController::SetAchievementProgress(TraitsOf(BossType).achievement, 1);
    characterAudioControl->ShotAudioClip(TraitsOf(BossType).deathSound);
    // Without a config there is no id to file the defeat under, so nothing is saved.
    if (bossInfoConfig) save.SetBossDefeatInLevel(bossInfoConfig->id);

    ReportDeathToRoom();
    GamePlayUI::Instance().ActiveBossNotifi(false);
}

}  // namespace ragtag
