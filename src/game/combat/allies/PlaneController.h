/// The drop ship: it flies in, hovers over a spot to load or unload, and flies off.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Entity.h"

namespace ragtag {

class CharacterAudioController;
class SkeletonModel;

class PlaneController : public Component {
public:
    Ref<SkeletonModel> mainSkeleton;
    Ref<CharacterAudioController> characterAudioController;
    float speedMove = 20;

    void SetPosMove(Vec2 target, Vec2 end);
    /// `callback` runs once, when the ship has finished at the target. At the end it returns to its pool.
    void StartMove(Callback<> callback);

    void OnEnable() override;

private:
    void FlyTo(Vec2 point, Callback<> onArrival);
    void Land();
    void TakeOff();
    Routine LandingSounds();

    Vec2 posMoveTarget;
    Vec2 posMoveEnd;
    Callback<> onLanded;
};

}  // namespace ragtag
