#include "engine/ui/Button.h"

#include "engine/ui/UIImage.h"

namespace ragtag {
namespace {

constexpr float SinkDistance = 6;
constexpr float SunkScale = 0.95f;
constexpr float RiseSeconds = 0.1f;

}  // namespace

void Button::OnPointerDown(const PointerEvent&) {
    held = true;
    ShowDepth(1);
    onHold(true);
}

void Button::OnPointerUp(const PointerEvent&) {
    held = false;
    onHold(false);
}

void Button::OnClick() {
    onFeedback();
    onClick();
}

void Button::OnLateFrame() {
    if (!held && depth > 0) ShowDepth(MoveTowards(depth, 0, Time::RealDelta() / RiseSeconds));
    if (background) background->overrideSprite = interactable ? nullptr : disabledSprite;
}

void Button::OnDisable() { ShowDepth(0); }

void Button::ShowDepth(float value) {
    depth = value;
    if (!face) return;
    RectOf(*face).SetAnchoredPosition({0, -SinkDistance * depth});
    face->SetLocalScale(Lerp(1, SunkScale, depth));
}

void Toggle::SetOn(bool value) {
    isOn = value;
    if (offImage) offImage->SetEnabled(!isOn);
}

void Toggle::OnClick() {
    SetOn(!isOn);
    onValueChanged(isOn);
    Button::OnClick();
}

}  // namespace ragtag
