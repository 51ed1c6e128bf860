/// The flamethrower's flame: particles, a roar and a trigger that burns, switched together.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace ragtag {

class CharacterAudioController;
class CharacterZombieBase;
class ParticleSystem;
class TriggerDamageEnemyController;

class FlameThrowerBulletController final : public Component {
public:
    // Set on the prepared object.
    ParticleSystem* flameThrowerParticle = nullptr;
    Entity* colliderFlame = nullptr;
    CharacterAudioController* flameAudioSource = nullptr;
    TriggerDamageEnemyController* flameTriggerDame = nullptr;

    void SetDame(std::int64_t value, bool valueCrit, CharacterZombieBase* charBase);
    void EnableFlame();
    void DisableFlame();

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<CharacterZombieBase> bearer;
    Vec2 bearerWasAt;
};

}  // namespace ragtag
