/*
 * Chooses the body's tint anew each late frame: the flash goes before the throb, and white stands
 * for neither.
 */
#include "game/combat/presentation/WoundTint.h"

#include <numbers>

#include "engine/skeleton/SkeletonModel.h"

namespace ragtag {

float WoundTint::Throb() {
    // The throb is 0 at the start of a turn, 1 after 0.4 seconds and 0 again at 0.8.
    const double turn = Time::Now() / ThrobSeconds * 2 * std::numbers::pi;
    return static_cast<float>(0.5 - 0.5 * std::cos(turn));
}

void WoundTint::OnCreate() { model = GetEntity().Get<SkeletonModel>(); }

void WoundTint::OnLateFrame() {
    Color tint = Color::White();
    if (IsFlashing()) {
        tint = FlashColor;
    } else if (isLow) {
        tint = Lerp(Color::White(), ThrobColor, Throb());
    }
    model->color = tint.WithAlpha(model->color.a);
}

}  // namespace ragtag
