#include "engine/ui/KeyFinger.h"

#include "engine/ui/Pointers.h"
#include "engine/ui/Reach.h"

namespace ragtag {

void KeyFinger::OnFrame() {
    auto& pointers = AppLocal<Pointers>();
    const bool isDown = pointers.IsDown(Pointer());
    if (!isDown && !IsWanted()) return;

    auto* control = GetEntity().Get<Control>();
    const bool reachable = control && TapPoint(*control);
    if (!reachable || !IsWanted()) {
        pointers.Release(Pointer(), reachable && !Input::WasInterrupted());
        return;
    }
    if (!isDown) {
        pressPosition = PressPosition();
        if (!pointers.Press(Pointer(), *control, pressPosition)) return;
    }
    pointers.Move(Pointer(), pressPosition + Offset());
}

void KeyFinger::OnDisable() { AppLocal<Pointers>().Release(Pointer(), false); }

Vec2 KeyFinger::PressPosition() const { return RectOf(*this).ScreenBounds().Centre(); }
Vec2 KeySteer::PressPosition() const { return rest ? rest->Position() : KeyFinger::PressPosition(); }

}  // namespace ragtag
