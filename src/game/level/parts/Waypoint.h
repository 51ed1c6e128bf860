/// A pointer at the edge of the view towards its entity, shown while that is active and off screen.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

enum class WaypointKind { Gate, Mission, Teammate, Airdrop, Zombies };

class Waypoint : public Component {
public:
    WaypointKind kind = WaypointKind::Gate;
    /// Stays upright at the edge of the view and carries `arrow`, which turns.
    Ref<Entity> badge;
    Ref<Entity> arrow;

    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override;
};

}  // namespace ragtag
