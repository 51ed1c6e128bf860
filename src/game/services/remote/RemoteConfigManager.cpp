/*
 * Fills the tuning records in two passes: the constructor reads the shipped assets, and
 * ApplyWhenFetched later lays the remote texts over them. OnCreate starts the work, and its two
 * routines meet at isRemoteFetchCompleted, which FetchDataAsync raises and ApplyWhenFetched waits
 * for.
 */
#include "game/services/remote/RemoteConfigManager.h"

#include "game/services/CloudServiceInstance.h"
#include "game/services/remote/RecordSources.h"

namespace ragtag {
namespace {

struct RemoteConfigEvents {
    Signal<TextByKey&> setDefault;
    Signal<> setDataCompleted;
};

RemoteValues& Service() { return *Platform::Current().remoteValues; }

}  // namespace

RemoteConfigManager::RemoteConfigManager() {
    ForEachRecord([]<class Record>(const std::string& key, Record& record) {
        record = ReadShippedRecord<Record>("remote/" + key);
    });
}

Signal<TextByKey&>& RemoteConfigManager::OnSetDefault() { return AppLocal<RemoteConfigEvents>().setDefault; }

Signal<>& RemoteConfigManager::OnSetDataCompleted() {
    return AppLocal<RemoteConfigEvents>().setDataCompleted;
}

void RemoteConfigManager::OnCreate() {
    SingletonComponent::OnCreate();
    // The base call can leave this component destroyed, and then it must start neither the fetch
    // nor the routines.
    if (IsDestroyed()) return;
    CloudServiceInstance::CheckAndTryInit({*this, [this] { StartRoutine(FetchDataAsync()); }});
    StartRoutine(ApplyWhenFetched());
}

Routine RemoteConfigManager::FetchDataAsync() {
    Service().Fetch(*Platform::Current().http);
    co_await Until([] { return Service().Status() != FetchStatus::Pending; });

    ServiceLog("The fetch has {}", Service().Status() == FetchStatus::Success ? "succeeded" : "failed");
    if (Service().Status() == FetchStatus::Success) {
        // Has to come before the flag is raised below, because ApplyWhenFetched reads the remote
        // values once it sees the flag.
        Service().Activate();
        ServiceLog("Remote data loaded and ready (last fetch time {0}).",
                   FormatTime(Platform::Current().clock->Now()));
    } else if (Service().Status() == FetchStatus::Throttled) {
        ServiceLog("Fetch throttled until the next launch");
    } else {
        ServiceLog("Fetch failed for unknown reason");
    }
    // Raised after a failed or throttled fetch too, or ApplyWhenFetched would wait forever and
    // OnSetDataCompleted would not be sent.
    isRemoteFetchCompleted = true;
}

Routine RemoteConfigManager::ApplyWhenFetched() {
    co_await NextFrame();
    co_await Until([this] { return isRemoteFetchCompleted; });

    // Built before the remote texts are applied, so the defaults hold the shipped values.
    TextByKey defaults;
    ForEachRecord([&](const std::string& key, const auto& record) { defaults[key] = ToJson(record); });
    OnSetDefault()(defaults);
    Service().SetDefaults(std::move(defaults));

    // Read over the shipped record, so that a remote text may name only what it changes.
    ForEachRecord([](const std::string& key, auto& record) { ReadRemoteRecord(key, record, record); });
    OnSetDataCompleted()();
    // Set after the signal, so a handler of OnSetDataCompleted still sees IsRemoteDataReady() as
    // false.
    isRemoteDataReady = true;
}

}  // namespace ragtag
