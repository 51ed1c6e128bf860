/// HTTP through libcurl, one worker thread for each request.
#pragma once

#include "platform/net/HttpClient.h"

namespace ragtag {

class CurlHttpClient : public HttpClient {
public:
    std::unique_ptr<HttpTransfer> Get(HttpRequest request) override;
};

}  // namespace ragtag
