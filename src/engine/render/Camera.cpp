/*
 * Keeps the enabled cameras in one list for the app, in the order of enabling. The last is the
 * main one, so disabling it hands over to the one before.
 */
#include "engine/render/Camera.h"

#include "engine/render/Viewport.h"

namespace ragtag {
namespace {

struct EnabledCameras {
    std::vector<Camera*> oldestFirst;
};

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = AppLocal<EnabledCameras>().oldestFirst;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() { AppLocal<EnabledCameras>().oldestFirst.push_back(this); }
void Camera::OnDisable() { std::erase(AppLocal<EnabledCameras>().oldestFirst, this); }

float Camera::Aspect() const { return Viewport::Get().Aspect(); }

}  // namespace ragtag
