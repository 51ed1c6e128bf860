/// Where a rig's bones are and what its slots show at one moment.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/skeleton/Rig.h"

namespace ragtag {

struct Pose {
    /// How a bone differs from the setup pose.
    struct Joint {
        Vec2 shift{};
        float turn = 0;
        Vec2 scale{1, 1};
    };
    struct Slot {
        Color color{};
        /// Set while an animation overrides the skin's choice.
        std::optional<int> sprite{};
    };

    std::vector<Joint> joints;
    std::vector<Slot> slots;
    /// How far the aim bone follows its target, from 0 to 1.
    float aim = 1;

    void SetToSetup(const Rig& rig);
    /// Overwrites what the animation keys and leaves the rest.
    void Apply(const Rig::Animation& animation, float time);
    /// Fills `bones` with each bone's place in the rig's space, where `aimPoint` lies too.
    void PlaceBones(const Rig& rig, std::optional<Vec2> aimPoint, std::vector<Affine>& bones) const;
};

/// Hides the jump between two poses by adding their difference back and letting it die away. What did not
/// jump is not touched, so the legs run on smoothly while the arms change over.
class CrossFade {
public:
    static constexpr float Duration = 0.1f;

    /// `shown` is the pose before a change. The fade then waits for the pose after it.
    void Leave(const Pose& shown);
    bool IsWaiting() const { return waiting; }
    void Advance(float seconds) { remaining -= seconds; }
    void Apply(Pose& pose);
    void Cancel() { waiting = false, remaining = 0; }

private:
    /// The pose that was left; once the wait is over, its difference from the new one.
    std::vector<Pose::Joint> joints;
    float aim = 0;
    float remaining = 0;
    bool waiting = false;
};

}  // namespace ragtag
