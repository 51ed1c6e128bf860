/// One link of chain lightning: a few jagged strands over a straight glow.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Entity.h"

namespace ragtag {

class LightningRendererController;
class LineRenderer;

class LightningBolt {
public:
    LightningBolt(float segmentLength, int index) : SegmentLength(segmentLength), Index(index) {}

    float SegmentLength;
    int Index;
    bool IsActive = false;

    /// Makes its lines, hidden, from the prepared objects at those paths.
    void Init(int lineRendererCount, std::string_view lineRendererPrefab,
              std::string_view lightRendererPrefab, Entity& parent);
    /// Drops the points of its lines.
    void InitLineRenderer();
    void Activate() { Show(true); }
    void Deactive();
    /// Between two points of the world, differently each time.
    void DrawLightning(Vec2 source, Vec2 target);

private:
    void Show(bool show);

    std::vector<Ref<LineRenderer>> lineRenderer;
    Ref<LineRenderer> lightRenderer;
    Ref<LightningRendererController> lightningRendererControl;
};

}  // namespace ragtag
