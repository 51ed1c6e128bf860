/*
 * Prepares a squad member and drives it frame by frame. SetupReference gathers the parts the other
 * methods rely on; OnStart then sets stats, skin and bullet and subscribes to skin and stat
 * events. OnFrame handles input, aim, fire and timed effects, while velocity is checked in the
 * physics step; both do nothing when the member is out of play. The status methods switch
 * movement, shooting and aiming together or apart.
 */
#include "game/combat/squad/CharacterZombieBase.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/presentation/CanvasCharacterController.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/presentation/WoundTint.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/savegame/GameData.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace ragtag {
namespace {

constexpr float MagnetRadius = 1;
constexpr float MagnetRadiusPerUpgrade = 0.5f;

}  // namespace

void CharacterZombieBase::SetupReference() {
    const Entity& self = GetEntity();
    characterAnimationControl = self.Get<CharacterAnimationController>();
    charCollider = self.Get<CapsuleCollider>();
    charRigidBody = self.Get<RigidBody>();
    agent = self.Get<NavAgent>();
    destinationSetter = self.Get<DestinationSetter>();
    // The child names must match the prepared object, since each Find result is used at once.
    // mainSkeleton is fetched before woundTint and ChangeCharacterSkeleton, which both need it.
    characterAudioControl = self.Find("CharacterAudioSource")->Get<CharacterAudioController>();
    skeletonShield = self.Find("ShieldSkeleton")->Get<SkeletonModel>();
    mainSkeleton = self.Find("MainSkeleton")->Get<SkeletonModel>();
    woundTint = mainSkeleton->GetEntity().Get<WoundTint>();
    deadSkeleton = self.Find("DeadSkeleton")->Get<SkeletonModel>();
    shadowFakeSpriteRender = self.Find("Shadow")->Get<SpriteRenderer>();
    elbowRoom = self.Find("ElbowRoom")->Get<Collider>();
    coll_Magnet = self.Find("Magnet")->Get<CircleCollider>();
    canvasCharacterController = self.Find("CanvasCharacter")->Get<CanvasCharacterController>();
    characterAnimationControl->ChangeCharacterSkeleton(mainSkeleton);
}

void CharacterZombieBase::OnStart() {
    SetupStart();
    RegisterListener(EventID::ChangeSkin, {*this, &CharacterZombieBase::OnChangeSkin});
    RegisterListener(EventID::ChangeSkinIngame, {*this, &CharacterZombieBase::OnChangeSkinIngame});
    RegisterListener(EventID::UpdatePlayerStats, {*this, &CharacterZombieBase::OnUpdatePlayerStats});
    const int upgrades = GameData::I() ? GameData::I()->IndexUpgradeMagnet() : 0;
    // Three upgrades give 1 + 0.5 * 3 = 2.5; without game data the radius is 1.
    coll_Magnet->SetRadius(MagnetRadius + MagnetRadiusPerUpgrade * static_cast<float>(upgrades));
}

void CharacterZombieBase::SetupStart() {
    isShooting = isRunning = false;
    IdleUpdate();
    if (const GameData* game = GameData::I()) {
        config = game->GetConfigCharacterByType(type);
        UpdateCharacterStats();
        ReadSavedSkin();
        const auto& level = ZombieModeManager::Instance();
        // A newly unlocked skin overrides the saved one, but only for the character it belongs to,
        // so this has to come after ReadSavedSkin and before WearSkin.
        if (level.isNewHaveSkinUnlock && level.idCharForSkin == characterID) skinID = level.idNewSkinUnlock;
        WearSkin();
    } else {
        ResetFirepower();
        ResetSpeed();
        // Without game data, range and health come from the member's own fields.
        rangeFindEnemy = originalRangeFindEnemy;
        SetMaxHealth(maxHealth);
    }
    canChangeShootSpeedAnim = type != CharacterNameType::Witch && type != CharacterNameType::Flamethrower;
    if (RemoteConfigManager::Exists()) powValue = RemoteConfigManager::Instance().powerIngame.powerValue;
    SetBulletNamePrefab();
}

void CharacterZombieBase::OnFrame() {
    if (IsOutOfPlay()) return;
    ReadJoystick();
    // The search comes before the shot point turns and the shot is fired, so both can use this
    // frame's enemy.
    FindEnemy();
    Move();
    RotatePosShot();
    ShootEnemy();
    HandleDebuffs();
    HandleBuffs();
}

void CharacterZombieBase::OnPhysicsStep() {
    if (!IsOutOfPlay()) CheckMoveVelocity();
}

void CharacterZombieBase::CharacterCanMove(bool value) {
    canMove = value;
    // Or the arms would run on over a body that stands.
    if (endAnimShooting) characterAnimationControl->ClearTrackAdd();
    // Idle is set whether movement is being allowed or stopped, so either switch starts from a
    // standing pose.
    characterAnimationControl->SetAnimation(CharacterState::Idle, false);
}

void CharacterZombieBase::ActiveStatus() {
    CharacterCanMove(true);
    canShoot = canAim = true;
}

void CharacterZombieBase::DisableStatus() {
    CharacterCanMove(false);
    canShoot = canAim = false;
}

void CharacterZombieBase::SetDefautNotGun() {
    characterAnimationControl->SetSkin(Rig::DefaultSkin);
    ActiveStatus();
    // Has to follow ActiveStatus, which turns shooting on; moving and aiming stay allowed.
    canShoot = false;
}

void CharacterZombieBase::SetSortingLayer(SortingLayer layer) {
    characterAnimationControl->SetSortingLayer(layer);
}

void CharacterZombieBase::SetBodyType(BodyType bodyType) { charRigidBody->type = bodyType; }

}  // namespace ragtag
