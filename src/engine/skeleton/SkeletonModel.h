/// An animated rig standing in the world, with its feet on the entity.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/Skeleton.h"

namespace ragtag {

/// `entity.Add<SkeletonModel>("zombies/tank", "Z2").Play("idle", {.loop = true})`. A negative x scale on the
/// entity turns it to the left. An actor's model also sets `reportsVisibility`. Disabling it stops its clock.
class SkeletonModel : public Renderer, public Skeleton {
public:
    SkeletonModel();
    explicit SkeletonModel(std::string_view rig, std::string_view skin = Rig::DefaultSkin);

    /// Tint and opacity.
    Color color;

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;
    void OnLateFrame() override { AdvanceWithClock(); }
    void OnDisable() override;
};

}  // namespace ragtag
