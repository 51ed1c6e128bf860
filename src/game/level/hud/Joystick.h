/// The on-screen stick that steers the squad, in its fixed and its floating form.
#pragma once

#include "engine/ui/Control.h"

namespace ragtag {

class CanvasGroup;

/// The entity's rectangle is where a finger may come down; the ring and its knob lie inside it.
class Joystick : public Control {
public:
    Ref<RectTransform> background;
    /// A child of the background.
    Ref<RectTransform> handle;
    /// Shown to a new player until the first touch.
    Ref<Entity> TutorialObject;
    /// How far the knob travels, in layout units.
    float handleRange = 100;
    /// The share of that travel that does not count yet.
    float deadZone = 0.12f;

    /// Up to 1 long; zero at rest.
    Vec2 Direction() const { return input; }

    void OnStart() override;
    void OnDisable() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    std::optional<float> DragThreshold() const override { return 0; }
    void OnDrag(const PointerEvent& event) override;

protected:
    virtual void Release();

private:
    Vec2 input;
};

/// Stays where the layout put it.
class FixedJoystick final : public Joystick {};

/// Comes to wherever the finger touches down, and waits faintly at its resting place in between.
class FloatingJoystick final : public Joystick {
public:
    static constexpr float RestingAlpha = 0.6f;

    /// On the background, which rests at the middle of its parent.
    Ref<CanvasGroup> look;

    void OnPointerDown(const PointerEvent& event) override;

private:
    void Release() override;
};

}  // namespace ragtag
