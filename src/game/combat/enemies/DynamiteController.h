/// The boom zombie's blast. It only hurts when it is detonated; otherwise it is just a show.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace ragtag {

class CharacterAudioController;
class ParticleSystem;

class DynamiteController final : public Component {
public:
    static constexpr float radius = 3;

    // Set on the prepared object.
    ParticleSystem* mainParticle = nullptr;
    CharacterAudioController* characterAudioController = nullptr;

    void SetDame(std::int64_t value) { dame = value; }
    void Detonate();
    float GetDurationParticle() const;

private:
    std::int64_t dame = 10;
    std::vector<Collider*> caught;
};

}  // namespace ragtag
