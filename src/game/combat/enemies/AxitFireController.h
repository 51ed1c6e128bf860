/// A thrown flask of poison, and the puddle that it leaves.
#pragma once

#include <cstdint>

#include "engine/scene/Entity.h"

namespace ragtag {

class DebuffHeathItemController;
class ParticleSystem;

class AxitFireController final : public Component {
public:
    /// How long the puddle lasts.
    static constexpr float delayHide = 4;

    // Set on the prepared object.
    Entity* fireBallMissile = nullptr;
    Entity* exploxion = nullptr;
    Entity* axit = nullptr;
    ParticleSystem* axitParticle = nullptr;
    DebuffHeathItemController* debuffHeathItemController = nullptr;

    /// Flies in a high arc and breaks at `to`, whatever becomes of the thrower.
    void Throw(Vec2 to, std::int64_t damage);
    /// The flask breaks; `value` is the damage of each tick of the poison.
    void Boom(std::int64_t value);

    void OnEnable() override;
    void OnDisable() override { CancelAllCalls(); }

private:
    void DelayHide();
};

}  // namespace ragtag
