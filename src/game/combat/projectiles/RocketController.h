/// The rocket: whatever it strikes takes the strike, and then the blast along with everything near.
#pragma once

#include "game/combat/projectiles/BulletBase.h"

namespace ragtag {

class RocketController final : public BulletBase {
public:
    float radius = 3;

protected:
    void DestroyBullet(TypeBulletTrigger struck) override;
    /// Smoke rises, whichever way the rocket came.
    float HitRotation() const override { return 0; }

private:
    void Detonate();

    std::vector<Collider*> caught;
};

}  // namespace ragtag
