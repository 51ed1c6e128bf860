/// Leads the squad to the zombies that are left, so that nobody searches the room for the last of them.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

/// Its entity stands on the nearest enemy or, when the waves so far are beaten, on the next wave's area.
class ZombieGuide : public Component {
public:
    Ref<Entity> waypoint;
    /// Marks a wave's area, which has no look of its own.
    Ref<Entity> arrow;

    void OnFrame() override;
};

}  // namespace ragtag
