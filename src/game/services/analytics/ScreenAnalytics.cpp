/*
 * Sends "screen_appear" when the component starts and, given a button id, "screen_follow" on each
 * click.
 */
#include "game/services/analytics/ScreenAnalytics.h"

#include "engine/ui/Button.h"
#include "game/services/analytics/TrackingManager.h"

namespace ragtag {

void ScreenAnalytics::OnStart() {
    TrackingManager::Instance().TrackEvent("screen_appear", {{"screenID", screenID}});
    // Without a button id the entity needs no Button.
    if (!buttonID) return;
    Ref(GetEntity().Get<Button>())->onClick.Add(*this, [this] {
        TrackingManager::Instance().TrackScreenFollow(screenID, *buttonID);
    });
}

}  // namespace ragtag
