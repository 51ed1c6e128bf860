/// The cage of a rescue mission. A new hero joins the squad; anyone else is flown to safety.
#include "engine/core/Random.h"
#include "engine/navigation/NavGrid.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/WalkerShape.h"
#include "game/combat/allies/PlaneController.h"
#include "game/combat/presentation/CharacterSkinPath.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/missions/MissionInLevelController.h"
#include "game/level/parts/CameraController.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

// Puts the new member one unit below the cage; y grows upwards here.
constexpr Vec2 ToNewMember{0, -1};
constexpr float ShipApproach = 8;
/// The ship starts at least this far outside the view.
constexpr float ShipMargin = 2;
constexpr float ShipRunOut = 10;

}  // namespace

// Leaves `charConfig` set only for a hero the player does not own yet. The later steps read it as
// that answer: null means the bot rig in the cage and a ship to fetch it.
void MissionInLevelController::FillCage() {
    charConfig = GameData::I()->GetConfigCharacterByType(characterNameType);
    if (GameData::I()->IsCharacterUnlocked(charConfig->id)) charConfig = nullptr;
    characterSkeleton->SetRig(charConfig ? charConfig->skeletonDataAsset : MissionIngameData::BotRig,
                              CharacterSkinPath::SkinName(0));
    characterSkeleton->Play(CharacterState::EscapeCage, {.loop = true});
}

// The ship is requested from the end of the "destroyed" animation, so the cage has finished
// breaking before it is called. Meanwhile the figure plays a random dance, then idles.
void MissionInLevelController::BreakCage() {
    rescueDisplayCollider->SetEnabled(false);
    cageSkeleton->Play("destroyed", {.onComplete = {*this, &MissionInLevelController::CallDropShip}});
    characterSkeleton->Play(Random::Cosmetic().Pick(CharacterState::Dances));
    characterSkeleton->Queue(CharacterState::Idle, {.loop = true});
}

// Needs a non-null `charConfig`, so it is only for a cage that `FillCage` gave a new hero.
void MissionInLevelController::JoinSquad() {
    auto& level = ZombieModeManager::Instance();
    level.CheckNewCharacterRescue(charConfig->id);
    // The spot below the cage may be blocked, so the nearest one with room for a walker's
    // footprint is used.
    const Vec2 position = Navigation::NearestReachable(Position(), Position() + ToNewMember, WalkerFootprint);
    CharacterZombieBase& member = PhaseManager::Instance().CreateMember(charConfig->id, position);
    member.ActiveStatus();
    member.SetBot(true);
    level.AddPlayerToList(member);
    characterSkeleton->SetActive(false);
}

// `BreakCage` calls this for either kind of captive; a new hero needs no ship.
void MissionInLevelController::CallDropShip() {
    if (charConfig) return;
    const auto& camera = CameraController::Instance();
    const Vec2 figure = characterSkeleton->Position();
    const Rect view = camera.View().Expanded(ShipMargin);
    float height = figure.y + ShipApproach;
    // A start inside the widened view would show the ship popping up. With a view top of 5,
    // widened to 7, a figure at y -3 gives 5, which is raised to 7; a figure at y 1 gives 9, which
    // stays.
    if (height > view.min.y && height < view.max.y) height = view.max.y;

    auto& ship = Spawn<PlaneController>(NamePrefabPool::Plane, {figure.x, height});
    ship.SetPosMove(figure, {figure.x, camera.BottomBoundarie() - ShipRunOut});
    ship.StartMove({*this, [this] { characterSkeleton->SetActive(false); }});
}

}  // namespace ragtag
