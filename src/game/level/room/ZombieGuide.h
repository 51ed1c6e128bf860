/// Leads the squad to the zombies that are left, so that nobody searches the room for the last of them.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class Waypoint;

/// Its entity stands on the nearest enemy or, when the waves so far are beaten, on the next wave's area.
class ZombieGuide : public Component {
public:
    Ref<Waypoint> waypoint;
    /// Marks a wave's area, which has no look of its own.
    Ref<Entity> arrow;
    /// What the arrow and its mark may cover as they bob, around the entity's position in world units.
    Rect arrowArea;

    void OnFrame() override;
};

}  // namespace ragtag
