/*
 * Converts a finger's place on the ring into a vector of length 1 at most, moves the knob to match
 * and reports it to the shared listener. OnStart moves the pivot to the lower right corner, and
 * the arithmetic in OnDrag and MoveRing depends on that.
 */
#include "game/level/hud/SingleJoystick.h"

#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"

namespace ragtag {
namespace {

struct Shared {
    Callback<Vec2> listener;
};

}  // namespace

Callback<Vec2>& SingleJoystick::GetInputDirection() { return AppLocal<Shared>().listener; }

void SingleJoystick::OnStart() {
    const Entity& self = GetEntity();
    bgImage = self.Get<UIImage>();
    if (!self.Children().empty()) joystickKnobImage = self.Children().front()->Get<UIImage>();
    if (!bgImage) Log::Error("There is no joystick image attached to this script.");
    if (!joystickKnobImage) Log::Error("There is no joystick handle image attached to this script.");
    if (!bgImage || !joystickKnobImage) return SetEnabled(false);

    joystickKnobImage->GetEntity().SetAsLastSibling();
    // Measured before the pivot changes; placing the new pivot at the old corner keeps the ring
    // where it was.
    const Rect bounds = GetRect().ScreenBounds();
    GetRect().SetPivot(Anchor::BottomRight);
    SetPosition({bounds.max.x, bounds.min.y});
}

void SingleJoystick::OnPointerDown(const PointerEvent& event) {
    if (canDrag) OnDrag(event);
}

void SingleJoystick::OnDrag(const PointerEvent& event) {
    if (!joystickKnobImage) return;
    const Vec2 size = GetRect().Size();
    const Vec2 point = GetRect().ToLocal(event.position);
    // From the lower right corner, x runs from minus the width to 0 and y from 0 to the height.
    // The middle, at minus half the width and half the height, gives (0, 0).
    const Vec2 tilt{2 * point.x / size.x + 1, 2 * point.y / size.y - 1};
    const bool isBeyondRim = tilt.Length() > 1;
    inputVector = isBeyondRim ? tilt.Normalized() : tilt;
    // A ring 200 wide with a distance of 4 lets the knob travel 50.
    joystickKnobImage->GetRect().SetAnchoredPosition(inputVector * size /
                                                     static_cast<float>(joystickHandleDistance));
    if (isBeyondRim && !joystickStaysInFixedPosition) MoveRing(event.delta);
    GetInputDirection()(inputVector);
}

void SingleJoystick::MoveRing(Vec2 delta) {
    // The position is that of the ring's lower right corner.
    Rect allowed = ScreenRect();
    // The ring reaches left and up from its corner, so those two sides are drawn in by its size.
    allowed.min.x += GetRect().Size().x;
    allowed.max.y -= GetRect().Size().y;
    SetPosition(allowed.Clamp(Position() + delta));
}

void SingleJoystick::OnPointerUp(const PointerEvent&) {
    inputVector = {};
    // Listeners hear the zero too, or they would keep the last direction.
    GetInputDirection()(inputVector);
    if (joystickKnobImage) joystickKnobImage->GetRect().SetAnchoredPosition({});
}

}  // namespace ragtag
