/// One hero's place on the home screen. While the hero is not owned it invites a tap.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class SkeletonModel;

class SlotSpawnCharacterController : public Component {
public:
    Ref<Collider> myCollider;
    Ref<SkeletonModel> mainSkeleton;
    Ref<Entity> plusIconObj;

    int IdChar() const { return idChar; }
    void SetIdChar(int id);
    /// Brings the slot's look up to date with the saved game.
    void InitData();
    void OnTap() override;

private:
    int idChar = 0;
};

}  // namespace ragtag
