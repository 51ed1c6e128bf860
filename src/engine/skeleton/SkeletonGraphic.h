/// An animated rig on a screen, with its feet on the entity's pivot.
#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace ragtag {

/// At `zoom` 1 an art unit is a pixel of the layout, so a hero is about 230 tall; `RestBounds` tells any
/// rig's size. It plays in real time unless told otherwise.
class SkeletonGraphic : public Graphic, public Skeleton {
public:
    SkeletonGraphic() : Skeleton(static_cast<Component&>(*this), 1) { realTime = true; }
    explicit SkeletonGraphic(std::string_view rig, std::string_view skin = Rig::DefaultSkin)
        : SkeletonGraphic() {
        SetRig(rig, skin);
    }

    void Draw(DrawList& list, Color tint) const override;
    void OnLateFrame() override { AdvanceWithClock(); }
    void OnDisable() override { Suspend(); }
};

}  // namespace ragtag
