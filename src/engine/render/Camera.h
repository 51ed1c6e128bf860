/// What the player sees of the world: a rectangle around its entity, as wide as the viewport makes it.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace ragtag {

/// `CameraFollow` and `CameraShake` go on the same entity. Without a camera the world is not drawn.
class Camera : public Component {
public:
    /// The camera that was enabled last; null when there is none.
    static Camera* Main();

    /// Half the height that it sees in a window at least as wide as `NarrowestAspect`, in world units.
    float orthographicSize = 8.55f;
    /// A narrower window sees more height instead of less width, so that a portrait screen still holds what
    /// stands beside the player.
    static constexpr float NarrowestAspect = 4.0f / 3;
    Color background = Color::Hex(0x14121f);
    /// Moves the picture only: the view rectangle, and so the game, knows nothing of it.
    Vec2 shakeOffset;

    float Aspect() const;
    /// Half the height that it sees in this window.
    float HalfHeight() const { return orthographicSize * std::max(1.0f, NarrowestAspect / Aspect()); }
    Vec2 ViewSize() const { return Vec2{Aspect(), 1} * (2 * HalfHeight()); }
    Rect ViewRect() const { return Rect::Around(Position(), ViewSize()); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ragtag
