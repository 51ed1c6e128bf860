#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

struct RootCanvases {
    std::vector<Canvas*> all;
};

}  // namespace

Rect ScreenRect() {
    const float aspect = Viewport::Get().Aspect();
    return Rect::Around(
        {}, {std::max(DesignSize.x, DesignSize.y * aspect), std::max(DesignSize.y, DesignSize.x / aspect)});
}

Vec2 WorldToLayout(Vec2 world) {
    const Camera* camera = Camera::Main();
    return camera ? (world - camera->Position()) * (ScreenRect().max.y / camera->HalfHeight()) : Vec2{};
}

Vec2 LayoutToWorld(Vec2 layout) {
    const Camera* camera = Camera::Main();
    return camera ? camera->Position() + layout * (camera->HalfHeight() / ScreenRect().max.y) : Vec2{};
}

const std::vector<Canvas*>& Canvas::Roots() { return AppLocal<RootCanvases>().all; }

void Canvas::OnEnable() {
    if (IsRoot()) AppLocal<RootCanvases>().all.push_back(this);
}

void Canvas::OnDisable() { std::erase(AppLocal<RootCanvases>().all, this); }

bool Canvas::IsRoot() const { return !GetEntity().Parent()->GetInParents<Canvas>(); }

}  // namespace ragtag
