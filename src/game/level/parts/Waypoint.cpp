#include "game/level/parts/Waypoint.h"

#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

/// The badge keeps this far inside the view, clear of the bars along its top.
constexpr Vec2 Inset{1.3f, 2.2f};

}  // namespace

void Waypoint::OnLateFrame() {
    const Camera* camera = Camera::Main();
    const bool isOffScreen = camera && !camera->ViewRect().Contains(Position());
    badge->SetActive(isOffScreen);
    if (!isOffScreen) return;

    const Vec2 reach = camera->ViewSize() / 2 - Inset;
    const Vec2 towards = Position() - camera->Position();
    const float overshoot = std::max(std::abs(towards.x) / reach.x, std::abs(towards.y) / reach.y);
    badge->SetPosition(camera->Position() + towards / overshoot);
    arrow->SetRotation(towards.Angle());
}

}  // namespace ragtag
