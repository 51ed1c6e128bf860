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

    /// Half the height that it sees, in world units.
    float orthographicSize = 8.55f;
    Color background = Color::Hex(0x14121f);
    /// Moves the picture only: the view rectangle, and so the game, knows nothing of it.
    Vec2 shakeOffset;

    float Aspect() const;
    Vec2 ViewSize() const { return Vec2{Aspect(), 1} * (2 * orthographicSize); }
    Rect ViewRect() const { return Rect::Around(Position(), ViewSize()); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ragtag
