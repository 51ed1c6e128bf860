/*
 * Moves the camera's picture along two sine waves that fade out. Shake picks a preset and a random
 * starting phase, and OnLateFrame runs it down until no time is left.
 */
#include "engine/render/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

/// The axes swing at unrelated rates, so the path never closes.
constexpr float VerticalRate = 0.77f;

}  // namespace

void CameraShake::Shake(size_t preset) {
    if (preset >= presets.size()) return;
    current = presets[preset];
    secondsLeft = current.seconds;
    phase = Random::Cosmetic().Range(0.0f, 2 * Pi);
}

void CameraShake::OnLateFrame() {
    Camera* camera = GetEntity().Get<Camera>();
    if (secondsLeft <= 0 || !camera) return;
    secondsLeft = std::max(secondsLeft - Time::Delta(), 0.0f);
    phase += 2 * Pi * current.swingsPerSecond * Time::Delta();
    // Squared below, so at half time a strength of 0.4 is down to 0.1, and the last step ends at
    // exactly zero.
    const float left = secondsLeft / current.seconds;
    camera->shakeOffset =
        Vec2{std::sin(phase), std::cos(phase * VerticalRate)} * (current.strength * left * left);
}

}  // namespace ragtag
