/// An ad network: it loads and shows ads, and tells what becomes of them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace ragtag {

class Camera;

RAGTAG_ENUM(AdFormat, Banner, Interstitial, Rewarded, AppOpen)

/// Load ends in Loaded or LoadFailed. Showing a full-screen ad ends in ShowFailed, or in Shown and later
/// Closed, with any Clicked, Rewarded and Paid between the two.
RAGTAG_ENUM(AdEventType, Loaded, LoadFailed, Shown, ShowFailed, Clicked, Rewarded, Closed, Paid)

struct AdEvent {
    AdFormat format;
    AdEventType type;
    /// For the two failures.
    int errorCode = 0;
    std::string error{};
    /// For Paid: millionths of a US dollar, the ad unit, and who filled it.
    std::int64_t revenueMicros = 0;
    std::string adUnit{};
    std::string adSource{};

    double Revenue() const { return static_cast<double>(revenueMicros) / 1e6; }
};

struct AdRequest {
    AdFormat format;
    /// Only app-open ads are asked for by unit.
    std::string adUnit{};
    /// Only for a banner.
    bool atTop = false;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;

    /// How analytics knows the network.
    virtual std::string Name() const = 0;

    virtual void Start(const std::string& /*appKey*/, bool /*hasConsent*/) {}
    /// For a network whose app-open ads do not come through its mediation.
    virtual void StartAppOpenAds(const Callback<>& ready) { ready(); }
    /// Nothing is said about the player: neither age nor gender.
    virtual void StartInSceneAds() {}
    /// For a network that measures how long its placements are in view.
    virtual void SetInSceneCamera(Ref<Camera> /*camera*/) {}
    virtual void SetPaused(bool /*paused*/) {}

    /// Rewarded videos are never asked for: the network keeps one ready when it can.
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;
    virtual void HideBanner() = 0;

    /// Raised on the main thread, possibly from inside one of the calls above.
    Signal<const AdEvent&> events;
};

}  // namespace ragtag
