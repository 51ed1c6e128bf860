/// Keeps its entity, and the managers below it, alive across scene loads.
#pragma once

#include "game/framework/Singletons.h"

namespace ragtag {

/// A second copy, from a later load of the start scene, destroys its entity before its managers wake.
class PersistentRoot : public Component {
public:
    void OnCreate() override {
        Ref<PersistentRoot>& instance = RegisteredInstance<PersistentRoot>();
        if (instance) {
            GetEntity().Destroy();
        } else {
            instance = this;
        }
    }
    /// Not sooner: an entity that left the scene while that is being created would never be enabled.
    void OnEnable() override { Scene::KeepAcrossLoads(GetEntity()); }
};

}  // namespace ragtag
