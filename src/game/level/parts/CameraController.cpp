#include "game/level/parts/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/CameraShake.h"
#include "engine/tween/Tween.h"

namespace ragtag {
namespace {

constexpr float ZoomSpeed = 5;
/// The top row of the display covers about this much of the view, so the view may look that far past the
/// room's top wall, and what stands at the wall's foot shows below the row.
constexpr float StripUnderTopRow = 2;

}  // namespace

void CameraController::SetFollowPlayer(Entity& target) { cameraFollow->targets = {{target}}; }

void CameraController::MoveToPlayerPos(const Entity& target) { mainCamera->SetPosition(target.Position()); }

void CameraController::SetCameraFollow(bool follow) {
    cameraFollow->followHorizontal = cameraFollow->followVertical = follow;
}

void CameraController::SetOffsetXToCenter() { cameraFollow->offset = {}; }

void CameraController::SetCameraBoundaries(const Rect& boundaries) {
    cameraFollow->limits = numericBoundaries = boundaries;
    cameraFollow->topOverhang = StripUnderTopRow;
}

void CameraController::ChangeSizeCamera(float size) { mainCamera->orthographicSize = size; }

void CameraController::ChangeSizeCameraSmooth(float size) {
    Tween::Kill(*this);
    Tween::Value(*this, mainCamera->orthographicSize, size, ZoomSpeed,
                 [this](float value) { ChangeSizeCamera(value); })
        .SpeedBased()
        .SetEase(Ease::Linear);
}

void CameraController::ShakeCamera() { cameraShake->Shake(0); }

float CameraController::CurrentOrthoSizeCam() const { return mainCamera->orthographicSize; }

void ViewReachesBelow::OnEnable() {
    if (CameraController::Exists()) CameraController::Instance().cameraFollow->bottomOverhang = depth;
}

void ViewReachesBelow::OnDisable() {
    if (CameraController::Exists()) CameraController::Instance().cameraFollow->bottomOverhang = 0;
}

Rect CameraController::View() const { return mainCamera->ViewRect(); }

}  // namespace ragtag
