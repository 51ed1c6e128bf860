/*
 * Brings a skin to a squad member and hands it over. SetId has to come before OnStart, which uses
 * the ids to check whether the skin is already owned. Contact with the squad sets transFollow,
 * OnFrame closes the distance, and Collect records the skin, tells the level and the listeners,
 * and lets the item rise and vanish. OnDisable clears the chase and the flags for the next use.
 */
#include "game/combat/pickups/SkinIngameItemController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "game/combat/SquadContact.h"
#include "game/framework/Nearest.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/meta/characters/LoadIconByID.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

constexpr float FollowSpeed = 10;
constexpr float Reach = 0.5f;
constexpr Vec2 Rise{0, 2};
constexpr float RiseSeconds = 1;

}  // namespace

void SkinIngameItemController::SetId(int hero, int skin, bool isFree) {
    idChar = hero;
    idSkin = skin;
    isGetFreeSkin = isFree;
    skinDisplaySpriteRender->sprite = &LoadIconByID::Instance().GetIconByCharacter(hero, skin);
    infoText->SetText(isFree ? "SKIN UNLOCKED!" : "");
}

/// A replayed level does not offer a skin that the player has by now.
void SkinIngameItemController::OnStart() {
    if (GameData::I()->CheckSkinUnlockByCharId(idChar, idSkin)) SetActive(false);
}

void SkinIngameItemController::OnDisable() {
    transFollow = nullptr;
    isCollected = isTutorial = false;
    infoText->SetActive(false);
}

void SkinIngameItemController::SetFollow() {
    // Contact can go on during the rise, and without this check it would start the chase again.
    if (!isCollected)
        transFollow = Nearest(ZombieModeManager::Instance().listCharacterAliveTrans, Position());
}

void SkinIngameItemController::OnTriggerStay(Collider& other) {
    // Tested for as long as contact lasts, so a member who already stands on the skin when play
    // begins still draws it in.
    if (!transFollow && IsSquadMember(other) && ZombieModeManager::Instance().isPlayGame) SetFollow();
}

void SkinIngameItemController::OnFrame() {
    if (!transFollow) return;
    SetPosition(MoveTowards(Position(), transFollow->Position(), FollowSpeed * Time::Delta()));
    // Measured after the step: from 3 units away, a target at rest is reached after about a
    // quarter of a second.
    if (Distance(Position(), transFollow->Position()) <= Reach) Collect();
}

void SkinIngameItemController::Collect() {
    transFollow = nullptr;
    isCollected = true;
    if (isGetFreeSkin) GameData::I()->UnlockSkinByIdCharacterNotSelected(idChar, idSkin);
    // Reads the flag and clears it in one step, so the tutorial choice is stored once.
    if (std::exchange(isTutorial, false)) GameData::I()->SetIdSelectSkinTut(idSkin);
    auto& level = ZombieModeManager::Instance();
    level.isFreeSkin = isGetFreeSkin;
    // The level knows the new skin before the event goes out, so a listener may ask it.
    level.SetNewSkinUnlock(idChar, idSkin);
    PostEvent(EventID::ChangeSkinIngame, this, SkinChange{idChar, idSkin});

    infoText->SetActive(true);
    Tween::Move(GetEntity(), Position() + Rise, RiseSeconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete({*this, [this] { SetActive(false); }});
}

}  // namespace ragtag
