/*
 * Chooses the width anew each late frame, so it follows the banner, and keeps the height.
 */
#include "game/ui/common/MessageStrip.h"

#include "engine/ui/RectTransform.h"
#include "game/services/API.h"

namespace ragtag {

void MessageStrip::OnLateFrame() {
    RectTransform& rect = RectOf(*this);
    rect.SetSize({API::IsBannerShowing() ? bannerWidth : width, rect.Size().y});
}

}  // namespace ragtag
