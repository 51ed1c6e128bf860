/*
 * Lets a coin chase the squad. A magnet or a direct SetFollow picks followTrans and OnFrame moves
 * towards it, but the coin is still collected by the base class when it touches a squad member.
 */
#include "game/combat/pickups/CoinPickups.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Layers.h"
#include "game/framework/Nearest.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"

namespace ragtag {

void CoinPickup::SetupStart() {
    ItemIngameControllerBase::SetupStart();
    followTrans = nullptr;
    if (displayRangeObj) displayRangeObj->SetActive(true);
    // With a level value of 10, a coin of worth 5 pays 50.
    if (PhaseManager::Exists()) valueCollect = worth * PhaseManager::Instance().CoinPerLevel();
}

void CoinPickup::SetFollow() {
    if (hasCollect) return;
    followTrans = Nearest(ZombieModeManager::Instance().listCharacterAliveTrans, Position());
    // A hop or roll still running would pull against OnFrame. Without a target it is left to
    // finish.
    if (followTrans) Tween::Kill(GetEntity());
    EnableCollider();
}

void CoinPickup::OnFrame() {
    if (followTrans)
        SetPosition(MoveTowards(Position(), followTrans->Position(), followSpeed * Time::Delta()));
}

void CoinPickup::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Magnet) return SetFollow();
    ItemIngameControllerBase::OnTriggerEnter(other);
}

void CoinPickup::CollectPrivate() {
    // Collect has already started the rise, and OnFrame would drag the coin back down to its
    // target.
    followTrans = nullptr;
    if (displayRangeObj) displayRangeObj->SetActive(false);
    PlaySound("CollectCoin");
    ZombieModeManager::Instance().CollectCoin(valueCollect);
}

}  // namespace ragtag
