/// The check that comes before remote configuration, analytics and push messaging.
#pragma once

#include <functional>
#include <string>

namespace ragtag {

/// The embedded services depend on nothing, so this one answers at once that all is there.
class CloudAvailability {
public:
    virtual ~CloudAvailability() = default;

    /// Calls `done` once, on the main thread, with what is missing or with an empty string.
    virtual void Check(std::function<void(const std::string& problem)> done) { done({}); }
};

}  // namespace ragtag
