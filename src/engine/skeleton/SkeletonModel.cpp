#include "engine/skeleton/SkeletonModel.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

/// Room for limbs that swing out of the setup pose, as a share of its longer side, so that culling needs no
/// pose.
constexpr float SwingRoom = 0.3f;

}  // namespace

SkeletonModel::SkeletonModel() : Skeleton(static_cast<Component&>(*this), WorldUnitsPerArtUnit) {}

SkeletonModel::SkeletonModel(std::string_view rig, std::string_view skin) : SkeletonModel() {
    SetRig(rig, skin);
}

Rect SkeletonModel::Bounds() const {
    const Vec2 size = RestBounds().Size();
    return (GetEntity().World() * RigToLocal())
        .Bounds(RestBounds().Expanded(SwingRoom * std::max(size.x, size.y)));
}

void SkeletonModel::Draw(DrawList& list) const { DrawPose(list, GetEntity().World(), color); }

void SkeletonModel::OnDisable() {
    Renderer::OnDisable();
    Suspend();
}

}  // namespace ragtag
