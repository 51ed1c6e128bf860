/// The shockwave around the squad: a growing ring that strikes whatever it reaches.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class Animator;
class ParticleSystem;

class ShockwareController : public Component {
public:
    Ref<ParticleSystem> mainParticle;
    /// Its state "Active" switches the trigger on and grows it.
    Ref<Animator> animator;

    void Active();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    std::int64_t dame = 0;
};

}  // namespace ragtag
