#include "engine/render/CameraFollow.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace ragtag {

void CameraFollow::OnLateFrame() {
    const float progress = smoothingSeconds > 0 ? 1 - std::exp(-Time::Delta() / smoothingSeconds) : 1;
    // Limiting the goal as well lets the camera glide to a stop at the edge instead of hitting it.
    SetPosition(WithinLimits(Lerp(Position(), WithinLimits(Goal()), progress)));
}

Vec2 CameraFollow::Goal() const {
    Vec2 sum;
    Vec2 weight;
    for (const Target& target : targets) {
        if (!target.entity) continue;
        sum += target.entity->Position() * target.influence;
        weight += target.influence;
    }
    Vec2 goal = Position();
    if (followHorizontal && weight.x > 0) goal.x = sum.x / weight.x + offset.x;
    if (followVertical && weight.y > 0) goal.y = sum.y / weight.y + offset.y;
    return goal;
}

Vec2 CameraFollow::WithinLimits(Vec2 position) const {
    const Camera* camera = GetEntity().Get<Camera>();
    if (!limits || !camera) return position;
    const Vec2 view = camera->ViewSize();
    Rect reach = *limits;
    reach.max.y += topOverhang;
    reach.min.y -= bottomOverhang;
    const Vec2 slack = reach.Size() - view;
    Vec2 goal =
        Rect::Around(reach.Centre(), {std::max(slack.x, 0.0f), std::max(slack.y, 0.0f)}).Clamp(position);
    // What is smaller than the view sits in its middle, whatever may be covered at its top.
    if (limits->Size().y <= view.y) goal.y = limits->Centre().y;
    return goal;
}

}  // namespace ragtag
