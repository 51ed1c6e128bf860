/// The throwing star, which spins the way it was thrown.
#pragma once

#include "game/combat/projectiles/BulletController.h"

namespace ragtag {

class ShurikenController final : public BulletController {
public:
    bool canRotate = true;

    void SetDirectionRotate(bool isRight) {
        spin = !canRotate ? 0 : isRight ? -DegreesPerSecond : DegreesPerSecond;
    }
    void OnFrame() override {
        spriteObj->SetLocalRotation(std::fmod(spriteObj->LocalRotation() + spin * Time::Delta(), 360.0f));
    }

private:
    static constexpr float DegreesPerSecond = 1440;

    float spin = 0;
};

}  // namespace ragtag
