/// How a squad member's body shows what it suffers: a red flash at each hit that hurts, and a slow red
/// throb while its health is low, so that a hero about to fall stands out of the crowd.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/scene/Entity.h"

namespace ragtag {

class SkeletonModel;

/// On the entity of the body's model, whose colour it owns but for the opacity.
class WoundTint : public Component {
public:
    /// The share of health under which the body throbs and the head bar turns red.
    static constexpr float LowShare = 0.3f;
    static constexpr float FlashSeconds = 0.12f;
    static constexpr float ThrobSeconds = 0.8f;
    static constexpr Color FlashColor{1, 0.3f, 0.3f, 1};
    static constexpr Color ThrobColor{1, 0.55f, 0.55f, 1};

    static bool IsLow(float current, float max) { return current > 0 && current / max < LowShare; }
    /// Where the throb of low health stands, from 0 to 1 and back every `ThrobSeconds`.
    static float Throb();

    void Flash() { flashUntil = Time::Now() + FlashSeconds; }
    void ShowHealth(float current, float max) { isLow = IsLow(current, max); }
    bool IsFlashing() const { return Time::Now() < flashUntil; }

    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<SkeletonModel> model;
    double flashUntil = -1;
    bool isLow = false;
};

}  // namespace ragtag
