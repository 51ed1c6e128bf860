/*
 * Downloads one JSON object in the background and serves its string members as texts. Fetch starts
 * the transfer, Status polls it and has Accept fill `fetched`, and Activate copies that to
 * `active`, which Text consults before `defaults`. An answer is taken in only when Status is
 * called.
 */
#include "platform/cloud/HttpRemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace ragtag {
namespace {

constexpr std::size_t MaxAnswerBytes = 256 << 10;
constexpr std::chrono::seconds FetchTimeout{10};
constexpr int TooManyRequests = 429;

}  // namespace

void HttpRemoteValues::Fetch(HttpClient& http) {
    status = url.empty() ? FetchStatus::Success : FetchStatus::Pending;
    if (!url.empty()) transfer = http.Get({url, MaxAnswerBytes, FetchTimeout});
}

FetchStatus HttpRemoteValues::Status() {
    // Dropping the transfer makes sure an answer is parsed once; later calls return the stored
    // status.
    if (transfer && transfer->Response()) {
        status = Accept(*transfer->Response());
        transfer.reset();
    }
    return status;
}

FetchStatus HttpRemoteValues::Accept(const HttpResponse& response) {
    const auto json = nlohmann::json::parse(response.body, nullptr, /*allow_exceptions=*/false);
    // CurlHttpClient empties the body of a failed request, so network errors end here as well.
    // `fetched` then keeps its former texts.
    if (!json.is_object()) {
        Log::Error("No remote configuration from {}: {}", url,
                   response.error.empty() ? "the answer is not a JSON object" : response.error);
        return response.status == TooManyRequests ? FetchStatus::Throttled : FetchStatus::Failed;
    }
    fetched.clear();
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            fetched[key] = value.get<std::string>();
        } else {
            Log::Error("The remote value of {} is ignored: it must be a string that holds JSON", key);
        }
    }
    return FetchStatus::Success;
}

std::string HttpRemoteValues::Text(const std::string& key) const {
    for (const TextByKey* texts : {&active, &defaults}) {
        if (const auto found = texts->find(key); found != texts->end()) return found->second;
    }
    return {};
}

}  // namespace ragtag
