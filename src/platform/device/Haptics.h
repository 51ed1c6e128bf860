/// Short vibrations that underline what happens in the game.
#pragma once

namespace ragtag {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Play(HapticType type) = 0;
};

}  // namespace ragtag
