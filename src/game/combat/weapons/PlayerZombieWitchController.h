/// The witch, who pours chain lightning from both hands. Only the first hand's does harm.
#pragma once

#include <array>

#include "game/combat/squad/CharacterZombieBase.h"

namespace ragtag {

class ChainLightning;

class PlayerZombieWitchController final : public CharacterZombieBase {
public:
    // Set on the prepared object.
    Entity* posSpawnBullet2 = nullptr;
    Entity* posEndLaser1 = nullptr;
    Entity* posEndLaser2 = nullptr;
    std::vector<ParticleSystem*> listParticleLightning;

    void OnStart() override;
    void Shoot() override;
    void StopShoot() override;
    /// Builds the two beams.
    void SpawnBulletShoot() override;

    void ActiveLaser();
    void DeactiveLaser();

private:
    void UpdateStatsPrivate() override;
    void DisableStatusPrivate() override { DeactiveLaser(); }
    bool BreaksWood() const override { return false; }
    ChainLightning& TakeBeam(Entity& hand, Entity& end, bool isReal);
    void AimBeam(const Entity& hand, Entity& end) const;

    std::array<Ref<ChainLightning>, 2> beams;
};

}  // namespace ragtag
