/// Lifts a branch of a screen out to its own place in the stacking order.
#pragma once

#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"

namespace ragtag {

class CanvasOverrideSetup : public Component {
public:
    /// One of `CanvasOrder`. All canvases lie on the one sorting layer of the screens.
    explicit CanvasOverrideSetup(int sortingOrder) : sortingOrder(sortingOrder) {}

    void OnCreate() override {
        Canvas* own = GetEntity().Get<Canvas>();
        (own ? *own : GetEntity().Add<Canvas>()).sortingOrder = sortingOrder;
    }

private:
    int sortingOrder;
};

}  // namespace ragtag
