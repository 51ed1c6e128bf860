/*
 * Draws the skeleton's pose at the entity's world transform, tinted.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/scene/Entity.h"

namespace ragtag {

void SkeletonGraphic::Draw(DrawList& list, Color tint) const { DrawPose(list, GetEntity().World(), tint); }

}  // namespace ragtag
