/// Plain GET requests that run in the background and are polled from the main thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

namespace ragtag {

struct HttpResponse {
    /// Empty when the request succeeded.
    std::string error{};
    /// The HTTP status, or 0 when no answer came.
    int status = 0;
    std::string body{};
};

struct HttpRequest {
    /// Only http and https are followed, redirects included.
    std::string url;
    /// A longer answer fails, as does one that takes longer than `timeout` in all.
    std::size_t maxBytes;
    std::chrono::milliseconds timeout;
    /// Work on an answer without error that the background does before handing the answer over, such as
    /// decoding a picture, so that the main thread never waits for it. It may keep references to whatever
    /// outlives the transfer. Once the transfer is given up the token asks it to stop, and the transfer's
    /// destruction waits until it has: it must stop soon.
    std::function<void(const HttpResponse&, const std::stop_token&)> digest{};
};

/// A request under way. Destroying it gives the request up without waiting for the server.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Null until the request has ended, one way or another.
    virtual const HttpResponse* Response() const = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual std::unique_ptr<HttpTransfer> Get(HttpRequest request) = 0;
};

}  // namespace ragtag
