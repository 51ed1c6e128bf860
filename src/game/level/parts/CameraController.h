/// The level's view: follows the squad inside the level's limits, shakes, zooms and tells what it sees.
#pragma once

#include "game/framework/Singletons.h"

namespace ragtag {

class Camera;
class CameraFollow;
class CameraShake;

class CameraController : public SingletonComponent<CameraController> {
public:
    Ref<Camera> mainCamera;
    Ref<CameraFollow> cameraFollow;
    Ref<CameraShake> cameraShake;

    void SetFollowPlayer(Entity& target);
    void MoveToPlayerPos(const Entity& target);
    void SetCameraFollow(bool follow);
    void SetOffsetXToCenter();
    void SetCameraBoundaries(const Rect& boundaries);
    void ChangeSizeCamera(float size);
    void ChangeSizeCameraSmooth(float size);
    void ShakeCamera();

    Rect View() const;
    /// The size that zooms set, which a portrait window stretches upwards.
    float CurrentOrthoSizeCam() const;
    float CurrentHeightCam() const { return View().Size().y; }
    float CurrentWidthCam() const { return View().Size().x; }
    Vec2 CurrentCamPos() const { return View().Centre(); }
    float CurrentMinPosX() const { return View().min.x; }
    float CurrentMaxPosX() const { return View().max.x; }
    float CurrentMinPosY() const { return View().min.y; }
    float CurrentMaxPosY() const { return View().max.y; }

    float TopBoundarie() const { return numericBoundaries.max.y; }
    float BottomBoundarie() const { return numericBoundaries.min.y; }
    float LeftBoundarie() const { return numericBoundaries.min.x; }
    float RightBoundarie() const { return numericBoundaries.max.x; }

private:
    Rect numericBoundaries;
};

/// While its entity is shown, the view may look this far below the room, whose floor a display at the
/// bottom of the screen would otherwise hide.
class ViewReachesBelow : public Component {
public:
    explicit ViewReachesBelow(float depth) : depth(depth) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    float depth;
};

}  // namespace ragtag
