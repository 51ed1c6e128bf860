/// One rocket of the rocket rain.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ragtag {

class CharacterAudioController;

class RocketItemIngameController : public Component {
public:
    static constexpr float radius = 2;

    Ref<CharacterAudioController> characterAudioController;

    /// Calls the rocket down on this object's position.
    void Active();

    void OnEnable() override;

private:
    void Detonate();

    std::int64_t dame = 0;
    std::vector<Collider*> struck;
};

}  // namespace ragtag
