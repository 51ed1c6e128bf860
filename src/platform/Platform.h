/// The device and the outside world, as one object of narrow interfaces.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ads/AdProvider.h"
#include "platform/cloud/AnalyticsService.h"
#include "platform/cloud/CloudAvailability.h"
#include "platform/cloud/PushMessaging.h"
#include "platform/cloud/RemoteValues.h"
#include "platform/device/Haptics.h"
#include "platform/device/Store.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/time/WallClock.h"

namespace ragtag {

/// What the command line decides about the outside world.
struct PlatformSettings {
    /// Where the save, preferences and analytics live; see DataFolder::Standard(). Empty keeps nothing.
    std::filesystem::path dataFolder{};
    /// False skips the wait for the disk after each write, for a folder that is thrown away anyway.
    bool syncWrites = true;
    bool offline = false;
    /// Empty fetches nothing: the defaults in assets/config hold.
    std::string remoteConfigUrl{};
};

/// Every member starts as an embedded default that needs no account and sends nothing anywhere. To script
/// one, or to plug in a real provider, replace it between Launch and the loading of the start scene:
///
///     auto& clock = Platform::Replace<ManualClock>(Platform::Current().clock);
class Platform {
public:
    Platform();

    /// The running application's platform. Until Launch it keeps nothing on disk.
    static Platform& Current();

    /// Call once, after the application is made and before the start scene loads. Throws
    /// `std::runtime_error` while another game uses the data folder; the lock goes with the application.
    void Launch(const PlatformSettings& settings);

    /// Puts a new `T` in one of the members below and hands it back.
    template <class T, class Interface, class... Args>
    static T& Replace(std::unique_ptr<Interface>& member, Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *made;
        member = std::move(made);
        return result;
    }

    /// Whether the internet counts as reachable. May change at any time.
    bool online = true;
    std::string appVersion;

    DataFolder dataFolder;
    Preferences preferences{dataFolder};
    std::unique_ptr<WallClock> clock;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<AdProvider> ads;
    std::unique_ptr<CloudAvailability> cloud;
    std::unique_ptr<RemoteValues> remoteValues;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<StoreReview> review;
    std::unique_ptr<PackageManager> packages;
    std::unique_ptr<LinkOpener> links;
    PushMessaging push;
};

}  // namespace ragtag
