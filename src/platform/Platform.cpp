/*
 * Builds the default services, then fits them to the command line in `Launch`. The data folder is
 * opened before the preferences are loaded, because they read from it.
 */
#include "platform/Platform.h"

#include "engine/Application.h"
#include "engine/core/AppLocal.h"
#include "platform/ads/HouseAdProvider.h"
#include "platform/cloud/AnalyticsFile.h"
#include "platform/cloud/HttpRemoteValues.h"
#include "platform/device/RumbleHaptics.h"
#include "platform/net/CurlHttpClient.h"

namespace ragtag {

Platform::Platform()
    : appVersion(Application::Version()),
      clock(std::make_unique<WallClock>()),
      http(std::make_unique<CurlHttpClient>()),
      ads(std::make_unique<HouseAdProvider>()),
      cloud(std::make_unique<CloudAvailability>()),
      remoteValues(std::make_unique<HttpRemoteValues>("")),
      analytics(std::make_unique<AnalyticsFile>(dataFolder)),
      haptics(std::make_unique<RumbleHaptics>()),
      review(std::make_unique<StoreReview>()),
      packages(std::make_unique<PackageManager>()),
      links(std::make_unique<LinkOpener>()) {}

Platform& Platform::Current() { return AppLocal<Platform>(); }

void Platform::Launch(const PlatformSettings& settings) {
    // Lets go of the folder first, should it be the same one.
    dataFolder = {};
    // The new folder is made before the assignment drops the old one, hence the separate release
    // above.
    dataFolder = DataFolder(settings.dataFolder, settings.syncWrites);
    online = !settings.offline;
    preferences.Load();
    // Replaces the object made in the constructor, which had no address to fetch from. Offline
    // wins over a given address.
    remoteValues = std::make_unique<HttpRemoteValues>(settings.offline ? "" : settings.remoteConfigUrl);
}

}  // namespace ragtag
