/// Holds the tuning records: the shipped defaults at first, then what this launch's fetch brought.
#pragma once

#include "engine/core/Callback.h"
#include "game/framework/Singletons.h"
#include "game/services/remote/RemoteRecords.h"
#include "platform/cloud/RemoteValues.h"

namespace ragtag {

/// Read a record when it is needed, as in `RemoteConfigManager::Instance().lotteryConfig`, and keep no copy.
class RemoteConfigManager : public SingletonComponent<RemoteConfigManager>, public RemoteRecords {
public:
    RemoteConfigManager();
    void OnCreate() override;

    /// The fetch has ended, whatever its outcome.
    bool IsRemoteFetchCompleted() const { return isRemoteFetchCompleted; }
    /// Every key has been read. Never before the second frame, so that all may subscribe as they start.
    bool IsRemoteDataReady() const { return isRemoteDataReady; }

    /// Lets other services add the default texts of their own keys.
    static Signal<TextByKey&>& OnSetDefault();
    static Signal<>& OnSetDataCompleted();

private:
    Routine FetchDataAsync();
    Routine ApplyWhenFetched();

    bool isRemoteFetchCompleted = false;
    bool isRemoteDataReady = false;
};

}  // namespace ragtag
