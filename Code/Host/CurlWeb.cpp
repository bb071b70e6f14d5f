#include "Host/CurlWeb.h"

#include <curl/curl.h>

#include <algorithm>

namespace Host {
namespace {

constexpr long kMostRedirects = 5;

}  // namespace

struct CurlWeb::Request {
    Request(CURLM* multi, size_t mostBytes) : multi(multi), mostBytes(mostBytes) {}

    CURLM* multi;
    size_t mostBytes;
    CURL* easy = curl_easy_init();
    std::shared_ptr<Engine::WebReply> reply = std::make_shared<Engine::WebReply>();
    std::string received;
    char detail[CURL_ERROR_SIZE] = "";

    ~Request() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Request& request = *static_cast<Request*>(self);
        if (request.received.size() + count > request.mostBytes) return 0;
        request.received.append(bytes, count);
        return count;
    }

    void Finish(CURLcode result) {
        reply->done = true;
        if (result == CURLE_OK) {
            reply->body = std::move(received);
        } else if (result == CURLE_WRITE_ERROR) {
            reply->error = "The reply is too large";
        } else {
            reply->error = *detail ? detail : curl_easy_strerror(result);
        }
    }
};

CurlWeb::CurlWeb(WebLimits limits) : limits_(limits), multi_(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
}

CurlWeb::~CurlWeb() {
    requests_.clear();
    multi_.reset();
    curl_global_cleanup();
}

std::shared_ptr<const Engine::WebReply> CurlWeb::Get(const std::string& url) {
    auto request = std::make_unique<Request>(multi_.get(), limits_.bytes);
    CURL* easy = request->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.time.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Or giving up on a request would wait for its name look-up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->detail);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    if (curl_multi_add_handle(multi_.get(), easy) != CURLM_OK) {
        request->Finish(CURLE_FAILED_INIT);
        return request->reply;
    }
    return requests_.emplace_back(std::move(request))->reply;
}

void CurlWeb::Poll() {
    if (requests_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        const auto request = std::ranges::find(requests_, message->easy_handle, &Request::easy);
        (*request)->Finish(message->data.result);
        requests_.erase(request);
    }
}

}  // namespace Host
