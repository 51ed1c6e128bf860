#include "game/level/parts/DarkModeControl.h"

#include "engine/tween/Animator.h"

namespace ragtag {

void DarkModeControl::SetDarkTheme(float delay) {
    if (std::exchange(isInDark, true)) return;
    content->SetActive(true);
    CallAfter("SetDark", delay, [this] { animator->Play(Dark); });
}

void DarkModeControl::CloseDark(float delay) {
    if (!content->IsActiveSelf() || !std::exchange(isInDark, false)) return;
    CallAfter("SetClose", delay, [this] { animator->Play(CloseDarkState); });
}

void DarkModeControl::FollowCharacter(Entity& target) {
    GetEntity().SetParent(target);
    GetEntity().SetLocalPosition({});
}

float DarkModeControl::ShadeAt(Vec2 world) const {
    if (strength <= 0) return 0;
    // Between two rings the shade changes evenly, as the quads between them are drawn.
    const float distance = Distance(world, content->Position());
    if (distance <= Rings.front().radius) return 0;
    for (size_t ring = 1; ring < Rings.size(); ++ring) {
        const Ring& inner = Rings[ring - 1];
        const Ring& outer = Rings[ring];
        if (distance <= outer.radius) {
            const float across = (distance - inner.radius) / (outer.radius - inner.radius);
            return strength * Lerp(inner.opacity, outer.opacity, across);
        }
    }
    return strength * Rings.back().opacity;
}

bool DarkModeControl::Hides(const Rect& area) const {
    if (strength <= 0) return false;
    // The part of it nearest to the light is the best lit.
    return ShadeAt(area.Clamp(content->Position())) >= HidingShade;
}

}  // namespace ragtag
