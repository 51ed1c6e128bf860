/// Keeps a spark on the far end of a drawn line.
#pragma once

#include "engine/scene/Entity.h"

namespace ragtag {

class LineRenderer;

class LightningRendererController final : public Component {
public:
    Ref<LineRenderer> lineRender;
    Ref<Entity> endLightningBeamObject;

    void Active() { ShowEnd(true); }
    void Deactive() { ShowEnd(false); }
    /// Null when there is none.
    Entity* EndLightningBeamObjectTrans() const { return endLightningBeamObject; }

    void OnLateFrame() override;

private:
    void ShowEnd(bool show) const {
        if (endLightningBeamObject) endLightningBeamObject->SetActive(show);
    }
};

}  // namespace ragtag
