/// A pointer at the edge of the view towards its entity, shown while that is active and off screen; and the
/// parts of the display that pointers and the room's labels keep clear of.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace ragtag {

enum class WaypointKind { Gate, Mission, Teammate, Airdrop, Zombies };

/// It rides the edge of the screen that the display leaves free, towards its entity. Where an older pointer
/// already stands, it takes the next free place along that edge, so that pointers stand side by side. Like
/// the controls, it fades while a zombie or anything else in sight lies under it.
class Waypoint : public Component {
public:
    /// From the middle of the badge to the tip of its arrow, in layout units.
    static constexpr float Radius = 72;
    /// Between the middles of two badges that stand side by side.
    static constexpr float Spacing = 2 * Radius;
    /// A bare point this close to the view, in world units, needs no pointer. A goal marked as in sight, on
    /// the entity or below it, needs none while any of its area is in view.
    static constexpr float SeenMargin = 1;

    WaypointKind kind = WaypointKind::Gate;
    /// Set while the display covers a bare goal that lies in view, so that it needs a pointer all the same.
    bool isGoalCovered = false;
    /// Stays upright and carries `arrow`, which turns.
    Ref<Entity> badge;
    Ref<Entity> arrow;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    bool IsGoalInView(const Rect& view) const;
    /// Where the badge stands, in layout units, for a target in layout units.
    Vec2 Place(Vec2 target) const;
    bool IsTaken(Vec2 place) const;
    void FadeOver(Vec2 place);

    float alpha = 1;
};

/// Marks the rectangle of its entity, a part of the level's display, as no place for a pointer.
class WaypointObstacle : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Whether a part of the display lies over any of that area, in layout units.
    static bool Covers(const Rect& area);
};

/// Hides a label of the room while a part of the display lies over it, where the two would read as one
/// garbled line (the gate's count under the display's own, say), or while the edge of the view cuts it, where
/// "Zombies 31/39" would read as "Zombies 31".
class ClearOfDisplay : public Component {
public:
    Ref<Renderer> label;

    void OnLateFrame() override;
};

}  // namespace ragtag
