/// Remote values from one JSON object, key to text, on any static web server.
#pragma once

#include <memory>

#include "platform/cloud/RemoteValues.h"
#include "platform/net/HttpClient.h"

namespace ragtag {

class HttpRemoteValues : public RemoteValues {
public:
    /// With an empty `url` a fetch succeeds at once and brings nothing.
    explicit HttpRemoteValues(std::string url) : url(std::move(url)) {}

    void Fetch(HttpClient& http) override;
    FetchStatus Status() override;
    void Activate() override { active = fetched; }
    void SetDefaults(TextByKey texts) override { defaults = std::move(texts); }
    std::string Text(const std::string& key) const override;

private:
    FetchStatus Accept(const HttpResponse& response);

    std::string url;
    std::unique_ptr<HttpTransfer> transfer;
    FetchStatus status = FetchStatus::Pending;
    TextByKey fetched;
    TextByKey active;
    TextByKey defaults;
};

}  // namespace ragtag
