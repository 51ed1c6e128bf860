#include "game/combat/allies/TeamateIngameController.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavGrid.h"
#include "engine/render/WorldText.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/SquadContact.h"
#include "game/combat/WalkerShape.h"
#include "game/combat/presentation/CharacterSkinPath.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/AudioManager.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/savegame/GameData.h"
#include "game/services/VibrationManager.h"

namespace ragtag {
namespace {

constexpr std::array helpString{"zzzzz...", "Let's go!", "Go go go!", "I'm afraid", "Get away", "Not today"};
// Seconds that a line stays up before the next pick, which may be the same line again.
constexpr float ShortestSilence = 10;
constexpr float LongestSilence = 15;

}  // namespace

void TeamateIngameController::OnCreate() {
    for (const EventID id : {EventID::PauseGame, EventID::Win, EventID::HideWaypoint})
        RegisterListener(id, {*this, &TeamateIngameController::HidePointer});
    RegisterListener(EventID::ContinueGame, {*this, &TeamateIngameController::ShowPointer});
    RegisterListener(EventID::ChangeSkinIngame, {*this, &TeamateIngameController::OnChangeSkin});
}

void TeamateIngameController::OnEnable() {
    // Undoes what Free left behind, so that a hero enabled again can be touched again. The pointer
    // is not restored here: SetCharacterType does that.
    isCollider = false;
    myCollider->SetEnabled(true);
    StartRoutine(Chatter());
}

Routine TeamateIngameController::Chatter() {
    while (true) {
        helpText->SetText(Random::Cosmetic().Pick(helpString));
        co_await Seconds(Random::Cosmetic().Range(ShortestSilence, LongestSilence));
    }
}

void TeamateIngameController::SetCharacterType(CharacterNameType type) {
    characterName = type;
    charConfig = GameData::I()->GetConfigCharacterByType(type);
    const auto& level = ZombieModeManager::Instance();
    // A skin on trial in this level wins over the saved one, but only for the hero it belongs to.
    const bool triesNewSkin = level.isNewHaveSkinUnlock && level.idCharForSkin == charConfig->id;
    SetSkinCharacter(triesNewSkin ? level.idNewSkinUnlock
                                  : GameData::I()->GetSkinByIdCharacter(charConfig->id));
    HideWayPoint(false);
}

void TeamateIngameController::SetSkinCharacter(int id) {
    characterSkeleton->SetRig(charConfig->skeletonDataAsset, CharacterSkinPath::SkinName(id));
    characterSkeleton->Play(CharacterState::Wait, {.loop = true});
    // Set on each skin change, so the part also disappears when the hero or skin no longer
    // matches.
    akHead->SetActive(characterName == CharacterNameType::Ak47 && id == CharacterZombieBase::LastSkin);
}

void TeamateIngameController::HideWayPoint(bool hide) { wayPoints->SetActive(!hide); }

void TeamateIngameController::OnChangeSkin(const Event& event) {
    const auto* change = event.Param<SkinChange>();
    // The event reaches every waiting hero that listens, so those that are inactive or of another
    // character drop it.
    if (!IsActiveAndEnabled() || !change || change->characterID != charConfig->id) return;
    SetSkinCharacter(change->skinID);
    SpawnEffect(NamePrefabPool::StarExplosionVFX, Position() + Vec2{0, 1}, 2);
}

void TeamateIngameController::OnTriggerEnter(Collider& other) {
    // The flag is raised only by a squad member. If two members touch in the same step, the second
    // finds it already set and no second hero is created.
    if (IsSquadMember(other) && !std::exchange(isCollider, true)) Free();
}

void TeamateIngameController::Free() {
    myCollider->SetEnabled(false);
    HideWayPoint(true);

    auto& level = ZombieModeManager::Instance();
    auto& phase = PhaseManager::Instance();
    // The hero may stand where a walker does not fit, so the member starts at the nearest free
    // place for its footprint.
    CharacterZombieBase& member =
        phase.CreateMember(charConfig->id, Navigation::NearestFree(Position(), WalkerFootprint));
    member.SetBot(false);
    member.ActiveStatus();
    // Once it has started, since that is when it reads the stats that the boosters raise.
    member.CallAfter(0, [&member, damage = level.percentIncreaseTotalDamageTeamate,
                         health = level.percentIncreaseHPTeamate] {
        // Both percentages were copied at the touch, so later changes to the level's values do not
        // alter this boost.
        member.InscreaseDameShootWithPercent(damage);
        member.InscreaseMaxHealthWithPercent(health);
    });
    level.AddPlayerToList(member);
    // The point is given up before the next teammate is requested, so that request does not find
    // it still held by this hero.
    phase.RemoveHasPosSpawnTeamateTrans(transSpawnCharacter);
    phase.SpawnTeamate(false);

    PlaySound("Teamate");
    VibrationManager::Instance().Vibrate(HapticType::MediumImpact);
    PostEvent(EventID::CharacterOrder, this);
    SetActive(false);
}

}  // namespace ragtag
