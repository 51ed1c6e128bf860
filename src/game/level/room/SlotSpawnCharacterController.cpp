/*
 * Shows a hero's slot according to the saved game and opens the hero popup on a tap. An owned
 * hero's slot has no collider, plus icon or model. A vacant slot has the first two, and the model
 * appears only for the hero who is next to unlock.
 */
#include "game/level/room/SlotSpawnCharacterController.h"

#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/savegame/GameData.h"

namespace ragtag {

void SlotSpawnCharacterController::SetIdChar(int id) {
    idChar = id;
    InitData();
}

void SlotSpawnCharacterController::InitData() {
    const GameData& data = *GameData::I();
    const bool isVacant = !data.IsCharacterUnlocked(idChar);
    const bool isNext =
        isVacant && data.IsCharacterAvailable(idChar) && idChar == data.IdCharacterUnlockLess();
    myCollider->SetEnabled(isVacant);
    plusIconObj->SetActive(isVacant);
    mainSkeleton->SetActive(isNext);
    // The rig is looked up and set only for the model that is shown.
    if (!isNext) return;
    mainSkeleton->SetRig(data.GetConfigCharaterById(idChar)->skeletonDataAsset, "B0");
    mainSkeleton->Play(CharacterState::Idle3, {.loop = true});
}

void SlotSpawnCharacterController::OnTap() {
    if (CanvasManager::IsPopupShow()) return;
    GameData& data = *GameData::I();
    // Selects the next hero to unlock, not the one of this slot. A negative roster index is raised
    // to 0.
    data.SetCharacterType(std::max(GameConfiguration::RosterIndexOf(data.IdCharacterUnlockLess()), 0));
    CanvasManager::Push(GlobalUIInfo::CharacterPopup);
}

}  // namespace ragtag
