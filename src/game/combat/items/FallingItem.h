/// What an item sends down from the sky: a rocket, or the ball that opens a field.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "game/framework/NamePrefabPool.h"

namespace ragtag {

class ParticleSystem;

class FallingItem : public Component {
public:
    /// Points to the right.
    Ref<Entity> body;
    Ref<ParticleSystem> trail;

    /// Takes one from its pool, high above the target and to one side, and flies it there. It goes back once
    /// its trail has faded.
    static void Drop(NamePrefabPool key, Vec2 target, float speed, Ease ease, Callback<> onArrival);

private:
    void Arrive();

    Callback<> onArrival;
};

}  // namespace ragtag
