/// A message in the banner's strip, as wide as it needs to be to hide the banner.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

/// While the banner shows, the message is wide enough to cover all of it, so that no piece of the banner
/// reads as part of the message; otherwise it keeps to its own width, which passes between a level's corner
/// controls.
class MessageStrip : public Component {
public:
    MessageStrip(float width, float bannerWidth) : width(width), bannerWidth(bannerWidth) {}

    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override;

private:
    float width;
    float bannerWidth;
};

}  // namespace ragtag
