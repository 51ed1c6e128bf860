/// Widgets that take the pointer: the base, the blocker, and an area that reports presses.
#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Widget.h"

namespace ragtag {

/// In screen layout units; `RectTransform::ToLocal` converts.
struct PointerEvent {
    int pointer = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the pointer's last event.
    Vec2 delta;
};

/// A press goes to the topmost control whose rectangle it hits; pictures and text never stop one. A control
/// is held by one pointer at a time, and always hears `OnPointerUp` after `OnPointerDown`, even when it has
/// been hidden meanwhile.
class Control : public Widget {
public:
    /// When false it still stops a tap, but does nothing.
    bool interactable = true;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the pointer was let go on the control and nothing took it for a drag.
    virtual void OnClick() {}

    /// How far a pointer travels before this control drags; none when it leaves drags and the wheel to the
    /// controls around it, as a button in a list does.
    virtual std::optional<float> DragThreshold() const { return std::nullopt; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}
};

/// Stops taps from reaching what lies behind it.
class Blocker final : public Control {};

}  // namespace ragtag
