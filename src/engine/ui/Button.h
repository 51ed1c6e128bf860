/// A control that sinks under the finger and is clicked when it lets go, and the switch made from it.
#pragma once

#include "engine/scene/Entity.h"
#include "engine/ui/Control.h"

namespace ragtag {

class UIImage;
struct Sprite;

class Button : public Control {
public:
    Signal<> onClick;
    /// True at the press, false at the release.
    Signal<bool> onHold;
    /// Raised before `onClick`, for the sound: it stays when the game clears its own listeners.
    Signal<> onFeedback;

    /// The child that sinks. The button's own rectangle stays put, so it cannot slip from under the finger.
    Ref<Entity> face;
    /// Shows `disabledSprite` in place of its own while the button is not interactable.
    Ref<UIImage> background;
    const Sprite* disabledSprite = nullptr;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnClick() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void ShowDepth(float value);

    bool held = false;
    /// From 0 at rest to 1 fully down.
    float depth = 0;
};

class Toggle : public Button {
public:
    Signal<bool> onValueChanged;
    /// Enabled exactly while the toggle is off.
    Ref<UIImage> offImage;

    bool IsOn() const { return isOn; }
    /// Only the player's own taps raise `onValueChanged`.
    void SetOn(bool value);

    void OnClick() override;

private:
    bool isOn = true;
};

}  // namespace ragtag
