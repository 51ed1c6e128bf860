/// One bit of a beaten enemy: it flies in an arc, skids over the floor and is gone.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class RigidBody;

class PartBodyController : public Component {
public:
    Ref<RigidBody> myBody;

    void ForcePart() { StartRoutine("WaitForcePart", WaitForcePart()); }

private:
    Routine WaitForcePart();
};

}  // namespace ragtag
