/*
 * Switches a rectangle between its normal and its banner layout. While enabled it listens for
 * BannerShowing, and both the event and OnEnable end in Apply.
 */
#include "game/ui/common/CanvasDetechBanner.h"

#include "engine/ui/RectTransform.h"
#include "game/framework/EventDispatcher.h"
#include "game/services/API.h"

namespace ragtag {

void CanvasDetechBanner::OnEnable() {
    RegisterListener(EventID::BannerShowing, {*this, &CanvasDetechBanner::OnBannerShowing});
    // Events sent while this was disabled went unheard, so the present state is asked for.
    Apply(API::IsBannerShowing());
}

void CanvasDetechBanner::OnDisable() {
    RemoveListener(EventID::BannerShowing, {*this, &CanvasDetechBanner::OnBannerShowing});
}

void CanvasDetechBanner::OnBannerShowing(const Event& event) {
    // An event without a bool leaves the layout as it is.
    if (const bool* shown = event.Param<bool>()) Apply(*shown);
}

void CanvasDetechBanner::Apply(bool isShowBanner) {
    RectTransform& rectTransform = RectOf(*this);
    if (useForAnchor) {
        rectTransform.SetAnchoredPosition(isShowBanner ? anchorPosBanner : anchorPosNormal);
    } else {
        // Empty insets bring back the full stretch.
        rectTransform.Stretch(isShowBanner ? Insets{.top = top, .bottom = bottom} : Insets{});
    }
}

}  // namespace ragtag
