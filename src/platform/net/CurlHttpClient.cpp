/*
 * Runs each GET on its own worker thread while the main thread polls for the result. Constructing
 * a CurlTransfer starts Run, which configures a handle, drives it through Perform, fills
 * `response`, runs the digest and finally sets `done`. Destruction requests a stop, which the loop
 * in Perform notices, and joins the worker.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace ragtag {
namespace {

constexpr long MaxRedirects = 5;
/// How long the worker sleeps between looks at whether it is still wanted.
constexpr int PollMilliseconds = 20;

class CurlTransfer : public HttpTransfer {
public:
    // Members are initialised in the order of their declaration, so the thread starts only when
    // the others are ready.
    explicit CurlTransfer(HttpRequest request)
        : request(std::move(request)), worker([this](const std::stop_token& stop) { Run(stop); }) {}

    const HttpResponse* Response() const override { return done ? &response : nullptr; }

private:
    // The body may come in several pieces. With a limit of 10 bytes, 6 + 4 is kept and 6 + 5
    // refused; the refusal ends the transfer with CURLE_WRITE_ERROR, which Run turns into its own
    // message.
    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<CurlTransfer*>(context);
        if (self.response.body.size() + count > self.request.maxBytes) return CURL_WRITEFUNC_ERROR;
        self.response.body.append(bytes, count);
        return count;
    }

    void Configure(CURL* easy) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Turns a status of 400 or above into an error, so that an error page is not taken for the
        // answer.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // Signals concern the whole process, so a timeout on a worker thread must not rely on
        // them.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise quitting would wait for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    // The multi interface cuts the wait into short steps, between which a stop is noticed;
    // curl_easy_perform would block until the end.
    static CURLcode Perform(CURL* easy, const std::stop_token& stop) {
        CURLM* multi = curl_multi_init();
        curl_multi_add_handle(multi, easy);
        int running = 0;
        while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
            curl_multi_poll(multi, nullptr, 0, PollMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi, &queued);
        // Leaving the loop early queues no message, so a stopped request counts as aborted. The
        // result is copied now because the message does not outlive the handle's removal.
        const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi, easy);
        curl_multi_cleanup(multi);
        return result;
    }

    void Run(const std::stop_token& stop) {
        CURL* easy = curl_easy_init();
        Configure(easy);
        const CURLcode result = Perform(easy, stop);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(easy);

        response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            response.error =
                result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result);
            response.body.clear();
        }
        if (response.error.empty() && request.digest && !stop.stop_requested())
            request.digest(response, stop);
        // Publishes `response`: a thread that sees true here also sees everything written before.
        // The worker must not touch the response afterwards.
        done = true;
    }

    const HttpRequest request;
    /// The worker's alone until `done`.
    HttpResponse response;
    std::atomic<bool> done = false;
    /// Last, so that it stops before the rest is destroyed.
    std::jthread worker;
};

}  // namespace

std::unique_ptr<HttpTransfer> CurlHttpClient::Get(HttpRequest request) {
    // On first use, since most runs never touch the network.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlTransfer>(std::move(request));
}

}  // namespace ragtag
