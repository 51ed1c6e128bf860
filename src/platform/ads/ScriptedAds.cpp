/*
 * Records each load and raises the ad events at once, as the public flags dictate. `showing` holds
 * the full-screen ad from Show until Close; a banner bypasses it and raises no event when shown.
 */
#include "platform/ads/ScriptedAds.h"

#include "engine/core/Log.h"

namespace ragtag {

void ScriptedAds::Load(const AdRequest& request) {
    loads.push_back(request);
    events({request.format, available ? AdEventType::Loaded : AdEventType::LoadFailed});
}

void ScriptedAds::Show(AdFormat format) {
    if (format == AdFormat::Banner) {
        bannerShowing = true;
    } else if (failToShow || showing) {
        events({format, AdEventType::ShowFailed});
    } else {
        showing = format;
        events({format, AdEventType::Shown});
    }
}

// The reward goes out before Closed, while `showing` is still set.
void ScriptedAds::FinishRewarded() {
    if (showing != AdFormat::Rewarded) return Log::Error("There is no rewarded video to finish");
    events({AdFormat::Rewarded, AdEventType::Rewarded});
    Close();
}

void ScriptedAds::Close() {
    if (const auto closed = std::exchange(showing, std::nullopt)) events({*closed, AdEventType::Closed});
}

}  // namespace ragtag
