/// A self-contained stick that a finger drags along with it once it has reached the rim.
#pragma once

#include "engine/ui/Control.h"

namespace ragtag {

class UIImage;

/// The ring is the entity's own image and the knob that of its first child.
class SingleJoystick : public Control {
public:
    /// Hears every change of any single joystick.
    static Callback<Vec2>& GetInputDirection();

    bool joystickStaysInFixedPosition = false;
    /// The knob travels the ring's width divided by this.
    int joystickHandleDistance = 4;
    /// A press tilts it already.
    bool canDrag = false;

    Vec2 GetInput() const { return inputVector; }

    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    std::optional<float> DragThreshold() const override { return 0; }
    void OnDrag(const PointerEvent& event) override;

private:
    void MoveRing(Vec2 delta);

    Ref<UIImage> bgImage;
    Ref<UIImage> joystickKnobImage;
    Vec2 inputVector;
};

}  // namespace ragtag
