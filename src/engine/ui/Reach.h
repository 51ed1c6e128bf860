/// Which controls a finger can really get to now, past every popup, mask and blocker.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Control.h"

namespace ragtag {

struct ControlHit {
    Ref<Control> control;
    /// False when the control or a group above it is not interactable.
    bool responds = false;
};

/// The topmost control at a screen position; its `control` is empty when a tap there goes on to the level.
ControlHit HitTest(Vec2 screenPosition);

/// A screen position at which a tap works the control, as near its centre as can be, if there is any.
std::optional<Vec2> TapPoint(const Control& control);

struct ReachableControl {
    Ref<Control> control;
    /// Its entity's name.
    std::string name;
    /// The texts shown on it, joined by spaces.
    std::string label;
    Vec2 position;
};

/// Every control but the blockers that a tap would work, the topmost first.
std::vector<ReachableControl> ReachableControls();

}  // namespace ragtag
