/// A trigger that hurts enemies and dynamite as they enter it, and again and again while they stay.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace ragtag {

class CharacterZombieBase;

/// Put it beside a trigger collider on the layer `SquadAttack`.
class TriggerDamageEnemyController : public Component {
public:
    /// With a member, each contact rolls that member's shot damage in place of `value`.
    void SetDame(std::int64_t value, bool valueCrit, CharacterZombieBase* member);
    void SetCanHit(bool value) { canHit = value; }
    void SetCanHitStay(bool value) { canHitStay = value; }
    void SetTimeCanHitStay(float value) { timeCanHitStay = value; }
    /// From now on, whoever stays inside is hurt only once in `timeCanHitStay`.
    void StartHitStay();
    void EndHitStay();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnPhysicsStep() override;

private:
    void Hurt(Collider& other) const;

    Ref<CharacterZombieBase> charBase;
    std::int64_t dame = 5;
    bool isCritical = false;
    bool canHit = true;
    bool canHitStay = false;
    bool isPulsing = false;
    float timeCanHitStay = 0.05f;
    float closedFor = 0;
};

}  // namespace ragtag
