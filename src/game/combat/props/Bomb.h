/// A bomb for the squad to pick up, and the spot where it is set off.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Entity.h"

namespace ragtag {

class SpriteRenderer;
class WorldText;

class ItemBoom : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    bool hasTarget = false;
};

class TargetBoom : public Component {
public:
    Ref<WorldText> txt_CountDown;
    /// A faint outline until the bomb is placed.
    Ref<SpriteRenderer> imgBoom;
    /// Runs at the explosion.
    Callback<> compeledBoom;

    void OnTriggerEnter(Collider& other) override;

private:
    Routine CountDown();

    bool hasTarget = false;
};

}  // namespace ragtag
