/// One straight laser line with a scrolling pattern and a spark at its far end.
#pragma once

#include <string_view>

#include "engine/scene/Entity.h"

namespace ragtag {

class LightningRendererController;
class LineRenderer;

/// A plain value: `Init` it once, then `Activate` it and call `DrawLightning` on every frame.
class LaserBeam {
public:
    /// The prepared line of the drone's laser.
    static constexpr std::string_view DroneLine = "Beams/Laser";

    explicit LaserBeam(int index = 0) : Index(index) {}

    int Index;
    bool IsActive = false;

    /// Makes its line, hidden, from the prepared object at that path.
    void Init(std::string_view lineRendererPrefab, Entity& parent);
    /// Drops the line's points.
    void InitLineRenderer();
    void Activate();
    void Deactive();
    /// Between two points of the world.
    void DrawLightning(Vec2 source, Vec2 target);
    void SortingOrderLinerender(int value);
    /// What shows at the far end, or null.
    Entity* EndObject() const;

private:
    Ref<LineRenderer> lineRenderer;
    Ref<LightningRendererController> lightningRendererControl;
};

}  // namespace ragtag
