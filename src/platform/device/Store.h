/// What a phone's app store and system offer: the review prompt, installed apps and opening links.
#pragma once

#include <functional>
#include <string>

namespace ragtag {

/// On a desktop there is no store to ask, so every request fails.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    /// Calls `done` once, on the main thread, with whether the store has a review prompt ready.
    virtual void Request(std::function<void(bool ready)> done) { done(false); }
    /// Shows the prompt of a request that succeeded.
    virtual void Launch() {}
};

/// On a desktop no phone app is installed.
class PackageManager {
public:
    virtual ~PackageManager() = default;

    virtual bool IsInstalled(const std::string& /*applicationId*/) const { return false; }
};

/// Opens links in the user's browser.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Refuses, with a warning, anything but an http, https or market link.
    bool Open(const std::string& url);

private:
    virtual bool Launch(const std::string& url);
};

}  // namespace ragtag
