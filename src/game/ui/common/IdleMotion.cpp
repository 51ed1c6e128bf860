/*
 * Spin, pulse and bob take their phase from the real clock instead of summing frame steps, so slow
 * frames cause no drift.
 */
#include "game/ui/common/IdleMotion.h"

#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

/// From -1 to 1.
float Wave(float period) { return static_cast<float>(std::sin(Time::RealNow() / period * 2 * Pi)); }

}  // namespace

void IdleSpin::OnFrame() {
    GetEntity().SetLocalRotation(static_cast<float>(std::fmod(Time::RealNow() * degreesPerSecond, 360)));
}

void IdlePulse::OnFrame() { GetEntity().SetLocalScale(1 + swell * (Wave(period) + 1) / 2); }

void IdleBob::OnFrame() {
    // Only the change in offset is added, so a move made elsewhere is kept.
    const Vec2 before = std::exchange(offset, reach * Wave(period));
    GetEntity().SetLocalPosition(GetEntity().LocalPosition() + offset - before);
}

void StayUpright::OnLateFrame() { GetEntity().SetRotation(0); }

}  // namespace ragtag
