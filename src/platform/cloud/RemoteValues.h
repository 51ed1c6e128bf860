/// The remote-configuration service: texts by key, fetched once a launch.
#pragma once

#include <map>
#include <string>

namespace ragtag {

class HttpClient;

using TextByKey = std::map<std::string, std::string>;

enum class FetchStatus { Pending, Success, Throttled, Failed };

class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    /// Starts a fetch that bypasses any cache. Never blocks.
    virtual void Fetch(HttpClient& http) = 0;
    /// Leaves Pending within a bounded time.
    virtual FetchStatus Status() = 0;
    /// Makes Text answer with what was fetched.
    virtual void Activate() = 0;

    /// What Text answers for a key that was not fetched.
    virtual void SetDefaults(TextByKey defaults) = 0;
    virtual std::string Text(const std::string& key) const = 0;
};

}  // namespace ragtag
