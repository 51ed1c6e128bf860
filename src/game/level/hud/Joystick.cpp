/*
 * Turns a finger's position into a steering vector, limited to the ring. A touch counts as a drag
 * to the same point, and Release zeroes the vector on lifting or disabling.
 */
#include "game/level/hud/Joystick.h"

#include "engine/ui/Canvas.h"
#include "game/savegame/GameData.h"

namespace ragtag {

void Joystick::OnStart() { TutorialObject->SetActive(!GameData::I()->ControlTutorial()); }

void Joystick::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
    TutorialObject->SetActive(false);
}

void Joystick::OnDrag(const PointerEvent& event) {
    Vec2 tilt = background->ToLocal(event.position) / handleRange;
    if (tilt.Length() > 1) tilt = tilt.Normalized();
    handle->SetAnchoredPosition(tilt * handleRange);
    // With a dead zone of 0.12, a tilt of 0.1 moves the knob but reads as zero.
    input = tilt.Length() > deadZone ? tilt : Vec2{};
}

void Joystick::Release() {
    input = {};
    if (handle) handle->SetAnchoredPosition({});
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    // The ring moves first, since the base call measures the tilt from it.
    background->SetPosition(event.position);
    look->alpha = 1;
    Joystick::OnPointerDown(event);
}

void FloatingJoystick::Release() {
    Joystick::Release();
    if (!background) return;
    background->SetAnchoredPosition({});
    look->alpha = RestingAlpha;
}

}  // namespace ragtag
