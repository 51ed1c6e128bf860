/// Eases a camera after its targets, and keeps its view inside the limits.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Entity.h"

namespace ragtag {

class CameraFollow : public Component {
public:
    struct Target {
        Ref<Entity> entity;
        /// How much this target counts among the others, horizontally and vertically.
        Vec2 influence{1, 1};
    };

    std::vector<Target> targets;
    Vec2 offset;
    bool followHorizontal = true;
    bool followVertical = true;
    /// In this time, about two thirds of the way to the goal are covered.
    float smoothingSeconds = 0.15f;
    /// No edge of the view passes them. On an axis where they are closer than the view, it is centred.
    std::optional<Rect> limits;
    /// How far the view may yet look past the top and the bottom of the limits: what a display covers there.
    float topOverhang = 0;
    float bottomOverhang = 0;

    void OnLateFrame() override;

private:
    Vec2 Goal() const;
    Vec2 WithinLimits(Vec2 position) const;
};

}  // namespace ragtag
