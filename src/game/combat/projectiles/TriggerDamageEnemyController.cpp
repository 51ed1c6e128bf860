/*
 * Passes contact with enemies and dynamite boxes on to Targets::Hit, on entry and while they stay.
 * canHit gates entry; canHitStay gates staying, and between StartHitStay and EndHitStay the
 * physics step opens and closes it in pulses. Outside that span an open canHitStay hurts on every
 * stay contact.
 */
#include "game/combat/projectiles/TriggerDamageEnemyController.h"

#include "engine/physics/Collider.h"
#include "game/combat/Targets.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/Layers.h"

namespace ragtag {

void TriggerDamageEnemyController::SetDame(std::int64_t value, bool valueCrit, CharacterZombieBase* member) {
    dame = value;
    isCritical = valueCrit;
    charBase = member;
}

void TriggerDamageEnemyController::StartHitStay() {
    if (!canHitStay) return;
    isPulsing = true;
    canHitStay = false;
    closedFor = 0;
}

void TriggerDamageEnemyController::EndHitStay() {
    isPulsing = false;
    canHitStay = true;
}

// The window opens for one physics step, not one frame, so the damage is the same at any frame rate.
void TriggerDamageEnemyController::OnPhysicsStep() {
    if (!isPulsing) return;
    const float period = timeCanHitStay + Time::FixedStep();
    closedFor += Time::Delta();
    canHitStay = closedFor >= period;
    // Keeping the remainder holds the average pace. With a step of 0.02 the period is 0.07: the
    // fourth step reaches 0.08, opens the window and leaves 0.01.
    if (canHitStay) closedFor -= period;
}

void TriggerDamageEnemyController::OnTriggerEnter(Collider& other) {
    if (canHit) Hurt(other);
}

void TriggerDamageEnemyController::OnTriggerStay(Collider& other) {
    if (canHitStay) Hurt(other);
}

void TriggerDamageEnemyController::Hurt(Collider& other) const {
    if (other.HasTag(Tags::Enemy) || other.HasTag(Tags::DynamiteBox))
        Targets::Hit(other, charBase ? charBase->RandomDame() : dame, isCritical);
}

}  // namespace ragtag
