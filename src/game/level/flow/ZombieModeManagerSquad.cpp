/// Who is in the squad, where the joystick sends it, where its centre lies and whom it has in its sights.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/Layers.h"
#include "game/framework/Nearest.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/Joystick.h"
#include "game/level/parts/CameraController.h"
#include "game/savegame/GameData.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace ragtag {
namespace {

constexpr float rangeFindPointCharacter = 3;
constexpr float rangeFindEnemyLockOn = 11;
constexpr float CentreSpeed = 100;
/// From this many members on, a squad at rest gathers round its middle rather than round one of them.
constexpr size_t CrowdSize = 3;

using Members = std::vector<Ref<CharacterZombieBase>>;

// Compares addresses, not contents, so two members with the same characterID both get in, while
// adding one object twice has no further effect.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::ranges::find(list, &item, &Ref<T>::Get) == list.end()) list.emplace_back(item);
}

/// The middle of the box around the members that count, if any do.
template <class Counts>
std::optional<Vec2> MiddleOf(const Members& members, Counts counts) {
    // Starts empty, and the first member that counts seeds it as a box of no size. Using the box
    // means that numbers on one side do not pull the middle over: members at x = 0, 1 and 8 give
    // 4, where an average would give 3.
    std::optional<Rect> box;
    for (const auto& member : members) {
        const Vec2 position = member->Position();
        if (counts(*member)) box = box.value_or(Rect{position, position}).Including(position);
    }
    return box ? std::optional(box->Centre()) : std::nullopt;
}

}  // namespace

// Keeps the three lists in step and may be called again for the same member. PhaseManager is told
// last, when the lists already include the newcomer.
void ZombieModeManager::AddPlayerToList(CharacterZombieBase& member) {
    AddOnce(listPlayer, member);
    AddOnce(listPlayerAlive, member);
    AddOnce(listCharacterAliveTrans, member.GetEntity());
    PhaseManager::Instance().CheckMaxCountSpawnCharacterTeamate();

    // The level waits for everybody, so a latecomer follows the others in, once it has started up.
    if (enteredGate && !isLose) {
        // The callback holds its own reference to the gate, so it does not depend on what
        // enteredGate holds one physics step later.
        member.CallAfter(Time::FixedStep(), [&member, gate = enteredGate] { member.SetBotMoveToPos(*gate); });
    }
}

// Erasing shifts the elements of all three vectors, so this must not be reached from inside a loop
// over one of them.
void ZombieModeManager::RemovePlayerToList(CharacterZombieBase& member) {
    std::erase(listPlayer, &member);
    std::erase(listPlayerAlive, &member);
    std::erase(listCharacterAliveTrans, &member.GetEntity());
    PhaseManager::Instance().CheckMaxCountSpawnCharacterTeamate();
}

// Each id appears once however many members share it, so that a hero present twice does not get
// double odds in DrawNewSkin.
std::vector<int> ZombieModeManager::ListIdCharacterAliveCanGetSkin() const {
    const GameData& data = *GameData::I();
    std::vector<int> ids;
    for (const auto& member : listPlayerAlive) {
        const int id = member->characterID;
        if (data.IsCharacterUnlocked(id) && !data.IsCharacterFullSkinWithID(id) &&
            std::ranges::count(ids, id) == 0)
            ids.push_back(id);
    }
    return ids;
}

bool ZombieModeManager::HasCharacterStartSpawn(int id) const {
    return std::ranges::any_of(listPlayerAlive,
                               [id](const auto& member) { return member->characterID == id; });
}

// Looks at listPlayer and not at the living alone, and is true when that list is empty.
bool ZombieModeManager::AllCharacterFullHealth() const {
    return std::ranges::all_of(listPlayer, [](const auto& member) { return member->IsFullHealth(); });
}

void ZombieModeManager::SetPlayerCanShoot(bool value) {
    for (const auto& member : listPlayerAlive) member->CharacterCanShoot(value);
}

void ZombieModeManager::SetPlayerCanMove(bool value) {
    for (const auto& member : listPlayerAlive) member->CharacterCanMove(value);
}

void ZombieModeManager::SetPlayerLayer(SortingLayer layer) {
    for (const auto& member : listPlayerAlive) member->SetSortingLayer(layer);
}

void ZombieModeManager::SetAllCharacterStatus(bool active) {
    for (const auto& member : listPlayer) active ? member->ActiveStatus() : member->DisableStatus();
}

// The camera grows by one unit for each limit that the squad exceeds. Nine living members exceed 5
// and 8, which gives the original size plus 2; exactly 8 exceed just the 5 and give plus 1. Beyond
// 15 it stays at plus 5.
void ZombieModeManager::CheckSizeCameraWithCharacterAlive() {
    constexpr std::array<size_t, 5> largestSquadAtEachSize{5, 8, 10, 12, 15};
    const auto steps = std::ranges::count_if(largestSquadAtEachSize,
                                             [this](size_t most) { return listPlayerAlive.size() > most; });
    const float size = GameConfiguration::OriginalOrthorSizeCamera + static_cast<float>(steps);
    auto& camera = CameraController::Instance();
    if (size != camera.CurrentOrthoSizeCam()) camera.ChangeSizeCameraSmooth(size);
}

// Normalized, so how far the stick is pushed makes no difference. A zero vector stands for a
// locked, missing or resting joystick alike, and MoveCentre reads it as a squad at rest.
Vec2 ZombieModeManager::DirectionMoveJoystick() const {
    return isJoystickMove && joystick ? joystick->Direction().Normalized() : Vec2{};
}

// Either the player's setting or the remote one is enough for the fixed joystick. This also
// chooses what `joystick` points to, so it has to run before ActiveJoystick, which uses the
// pointer unchecked; ActiveJoystickObject tolerates null.
void ZombieModeManager::ChangeJoystick() {
    const bool isFixed =
        GameData::I()->FixedJoystick() || RemoteConfigManager::Instance().settingConfig.FixedJoystick;
    joystick = isFixed ? fixedJoystick : floatingJoystick;
    fixedJoystick->SetActive(isFixed);
    floatingJoystick->SetActive(!isFixed);
}

void ZombieModeManager::ActiveJoystick(bool active) { joystick->SetActive(active); }

void ZombieModeManager::ActiveJoystickObject(bool active) {
    if (joystick) ActiveJoystick(active);
}

// Target and centre are set together. Otherwise a step of MoveCentre that picks no new target
// would draw the centre back towards the old one.
void ZombieModeManager::SetStartPosCentral(Vec2 position) {
    currentPosCentralMove = position;
    SetPosCentralCharacter(position);
    CameraController::Instance().MoveToPlayerPos(*centralPosCharacter);
}

// MoveCentre needs a living member, since it dereferences the nearest one. The marker comes second
// so that its scan starts from the centre's new position.
void ZombieModeManager::OnPhysicsStep() {
    if (!isPlayGame || isWin || isLose) return;
    if (!listPlayerAlive.empty()) MoveCentre();
    PlaceTargetMarker();
}

void ZombieModeManager::MoveCentre() {
    const Vec2 centre = PosCentralCharacter();
    const Vec2 nearestMember = Nearest(listPlayerAlive, centre)->Position();
    // The exchange hands back the previous step's state, so wasSteered with isPointFollowChange
    // false marks the one step in which the joystick is let go.
    const bool wasSteered = std::exchange(isPointFollowChange, DirectionMoveJoystick() != Vec2{});

    if (isPointFollowChange) {
        // Only the runners near the centre count, so that one who is stuck cannot hold the camera back.
        currentPosCentralMove = MiddleOf(listPlayerAlive, [centre](const CharacterZombieBase& member) {
                                    return member.isRunning && member.onBecamVisible &&
                                           Distance(member.Position(), centre) <= rangeFindPointCharacter;
                                }).value_or(nearestMember);
    } else if (listPlayerAlive.size() < CrowdSize) {
        currentPosCentralMove = nearestMember;
    } else if (wasSteered || std::ranges::none_of(listPlayerAlive, [](const auto& member) {
                   return member->isStopBotMoveCenter;
               })) {
        // Reached on letting go, or while no member has isStopBotMoveCenter set. Once one has, the
        // target stays where it was. The list is not empty here, so MiddleOf has a value.
        currentPosCentralMove = *MiddleOf(listPlayerAlive, [](const CharacterZombieBase&) { return true; });
        // On letting go the centre jumps to the middle at once instead of travelling there.
        if (wasSteered) SetPosCentralCharacter(currentPosCentralMove);
    }
    // At 100 units a second, a step of 0.02 seconds moves the centre at most 2 units, and never
    // past the target.
    SetPosCentralCharacter(
        MoveTowards(PosCentralCharacter(), currentPosCentralMove, CentreSpeed * Time::Delta()));
}

Entity* ZombieModeManager::GetClosestEnemy(const std::vector<Ref<Entity>>& enemies) const {
    return Nearest(enemies, PosCentralCharacter());
}

// The layer mask can let through colliders that are not zombies, so the filter on ZombieBase
// decides. `nearby` is a member to reuse its storage between scans, and mutable because this
// method is const; its contents mean nothing after the call.
Entity* ZombieModeManager::EnemyFinded(float range) const {
    Physics::OverlapCircle(PosCentralCharacter(), range, MaskOf(Layers::Character), nearby);
    const Collider* nearest = Nearest(nearby, PosCentralCharacter(),
                                      [](const Collider& each) { return each.Get<ZombieBase>() != nullptr; });
    return nearest ? &nearest->GetEntity() : nullptr;
}

void ZombieModeManager::PlaceTargetMarker() {
    Entity* target = EnemyFinded(rangeFindEnemyLockOn);
    lockOnObj->SetActive(target != nullptr);
    if (!target) return;
    // ZombieBase is there without a check because EnemyFinded returns nothing that lacks it.
    const bool isBoss = target->Get<ZombieBase>()->GetZombieType() == ZombieType::Boss;
    lockOnObj->SetPosition(target->Position() + Vec2{0, isBoss ? 1.5f : 0.75f});
    // Plays when the marker passes to another zombie, not on every physics step. Losing the target
    // returns earlier and keeps the last one, so the same zombie coming back does not restart it.
    if (std::exchange(lastZombieTargetLockOn, target) != target) lockOnSkeleton->Play("target");
}

}  // namespace ragtag
