/*
 * Draws bolts along the chain and gives the edge collider the same points, so what hurts matches
 * what is seen. `SetStartTriger` and `SetEnableAudio` come before `StartLightning`, which reads
 * their flags; `EndLightning` undoes what it switched on.
 */
#include "game/combat/projectiles/ChainLightning.h"

#include "engine/physics/Collider.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/projectiles/TriggerDamageEnemyController.h"

namespace ragtag {

void ChainLightning::SetDame(std::int64_t dame, bool isCrit, CharacterZombieBase* charBase) {
    triggerDamageEnemyController->SetDame(dame, isCrit, charBase);
}

void ChainLightning::SetStartTriger(bool value) {
    isEnableCollider = value;
    triggerDamageEnemyController->SetCanHit(value);
    triggerDamageEnemyController->SetCanHitStay(value);
    // Turning the trigger off acts at once, because `EndLightning` will then leave the collider
    // alone. Turning it on waits for `StartLightning`.
    if (!value) edgeCollider->SetEnabled(false);
}

void ChainLightning::StartLightning() {
    if (isEnableCollider) edgeCollider->SetEnabled(true);
    triggerDamageEnemyController->StartHitStay();
    if (isEnableAudio) characterAudioController->SetActive(true);
}

void ChainLightning::EndLightning() {
    if (isEnableCollider) edgeCollider->SetEnabled(false);
    triggerDamageEnemyController->EndHitStay();
    if (isEnableAudio) characterAudioController->SetActive(false);
}

void ChainLightning::Clear() {
    listEnemyTargetLaser.clear();
    // With no members there are no points, so every bolt is hidden and the edge is emptied without
    // waiting for the next redraw.
    BuildChain();
}

void ChainLightning::OnLateFrame() {
    Search();
    if (IsRedrawDue()) BuildChain();
}

void ChainLightning::BuildChain() {
    const std::vector<Vec2>& through = Points();
    DrawLinks(LightningBolts, through, [this](int index) {
        LightningBolt bolt(segmentLength, index);
        bolt.Init(lightnings, lineRendererPrefab, lightRendererPrefab, GetEntity());
        bolt.InitLineRenderer();
        return bolt;
    });
    // The first point is the muzzle, so the crackle comes from there.
    if (!through.empty()) characterAudioController->SetPosition(through.front());

    // The chain's points are in world space, while the edge takes them relative to this entity.
    const Affine toLocal = GetEntity().World().Inverse();
    edgePoints.clear();
    for (const Vec2 point : through) edgePoints.push_back(toLocal.Point(point));
    edgeCollider->SetPoints(edgePoints);
}

}  // namespace ragtag
