/// A squad member's stats, its upgrades and the power-up.
#include "engine/navigation/NavAgent.h"
#include "game/combat/Damage.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/config/CharConfig.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

constexpr float UpgradeEffectSeconds = 3;

}  // namespace

void CharacterZombieBase::ChangeMoveSpeed(float value) {
    moveSpeed = value;
    RefreshAgentSpeed();
}

// Works from originalDameShoot, so repeated calls replace each other and do not add up: with 100
// and p = 0.2 the result is 120 however often it is called. The original stays untouched, and
// ResetFirepower() therefore undoes the raise.
void CharacterZombieBase::InscreaseCurrentDameShootWithPercent(float p) {
    dameShoot = originalDameShoot + Damage::Portion(originalDameShoot, p);
}

// A speed buff that runs meanwhile stays on top of the new base, and still ends: raising the buffed speed
// would keep the buff for good.
void CharacterZombieBase::InscreaseMaxSpeedWithPercent(float p) {
    // Must be taken before originalSpeed changes. With a base of 4, a current speed of 6 and p =
    // 0.5, the buff is 2, the base becomes 6 and the member moves at 8.
    const float buffed = moveSpeed - originalSpeed;
    originalSpeed += originalSpeed * p;
    ChangeMoveSpeed(originalSpeed + buffed);
}

void CharacterZombieBase::InscreaseDameShootWithPercent(float p) {
    SetDameShoot(originalDameShoot + Damage::Portion(originalDameShoot, p));
}

// Two sources are mixed: damage and health grow from the first row by the formula, while critical
// chance, speeds and range are read from the row of the current level. A character without saved
// data counts as level 1.
void CharacterZombieBase::UpdateCharacterStats() {
    if (!config) return;
    const CharacterData* data = GameData::I()->GetCharacterData(config->id);
    const int level = data ? data->level : 1;
    const CharacterStatsInfo& first = config->FirstRow();
    const CharacterStatsInfo& info = config->characterStatsBaseData.GetCharacterStatsInfoByLevel(level);

    // By the formula of the character screens, so that what was paid for is what fights.
    using GameConfiguration::CharacterStatsUpgradeFormula;
    SetDameShoot(CharacterStatsUpgradeFormula(first.damage, first.upgradeDamageCoefficient, level));
    SetMaxHealth(CharacterStatsUpgradeFormula(first.maxHealth, first.upgradeHealthCoefficient, level));
    SetPercentCriticalDamage(info.percentCriticalDamage);
    SetMoveSpeed(info.moveSpeed);
    SetShootSpeed(info.shootSpeed);
    SetRangeFindEnemy(info.attackRange);
    SetCountBullet();
}

void CharacterZombieBase::OnUpdatePlayerStats(const Event& event) {
    const auto* upgraded = event.Param<CharacterNameType>();
    if (!upgraded || *upgraded != type) return;
    Log::Info("{} Update Stats", EnumName(type));
    UpdateCharacterStats();
    FXUpgrade();
}

void CharacterZombieBase::FXUpgrade() {
    SpawnEffect(NamePrefabPool::UpgradeZone, Position(), UpgradeEffectSeconds);
    PlaySound("LevelUpgrade");
}

// Restores silently. DePow() adds the announcement, which also hands the restored damage to the
// weapon.
void CharacterZombieBase::ResetFirepower() {
    dameShoot = originalDameShoot;
    percentCriticalDamage = originalPercentCriticalDamage;
    shootSpeed = originalShootSpeed;
}

// Multiplies the originals, not the current values, so a second call does not compound: 100 damage
// with a powValue of 1.5 is 150 both times. It also replaces a raise made by
// InscreaseCurrentDameShootWithPercent().
void CharacterZombieBase::Pow() {
    dameShoot = Damage::Portion(originalDameShoot, powValue);
    percentCriticalDamage = originalPercentCriticalDamage * powValue;
    shootSpeed = originalShootSpeed * powValue;
    AnnouncePower(true);
}

void CharacterZombieBase::DePow() {
    ResetFirepower();
    AnnouncePower(false);
}

// Call it after the stats have changed, since it reads the new shootSpeed and UpdateStatsPrivate()
// passes the new dameShoot to weapons that hold their own copy of it, like the flame and the
// beams.
void CharacterZombieBase::AnnouncePower(bool isOn) {
    // A running shot animation got its speed when the cycle began and would otherwise keep it
    // until the next one.
    if (isShooting && canChangeShootSpeedAnim)
        characterAnimationControl->SetScaleCurrentAnim(ArmsTrack, shootSpeed);
    SetActiveVFXBuffDebuff(BuffDebuffType::PowBuff, isOn);
    characterAudioControl->ShotAudioClipNoAdd(isOn ? "PowerUp" : "PowerDown");
    UpdateStatsPrivate();
}

}  // namespace ragtag
