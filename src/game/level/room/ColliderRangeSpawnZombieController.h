/// The area that sets off a wave, once, when a squad member walks into it.
#pragma once

#include "engine/physics/Collider.h"
#include "game/framework/Layers.h"
#include "game/level/flow/PhaseManager.h"

namespace ragtag {

class ColliderRangeSpawnZombieController : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag(Tags::Player)) return;
        PhaseManager::Instance().CheckColliderSpawnOfRoom(GetEntity());
        SetActive(false);
    }
};

}  // namespace ragtag
