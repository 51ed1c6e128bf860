/// Moves or shrinks its rectangle to make room while the banner ad shows.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

struct Event;

class CanvasDetechBanner : public Component {
public:
    /// The insets of a stretched rectangle while the banner shows.
    float top = 0;
    float bottom = 0;
    /// Moves the rectangle between two anchored positions instead.
    bool useForAnchor = false;
    Vec2 anchorPosBanner;
    Vec2 anchorPosNormal;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBannerShowing(const Event& event);
    void Apply(bool isShowBanner);
};

}  // namespace ragtag
