/*
 * Runs every request on one curl multi handle, without blocking the caller. Get sets up a
 * transfer, queues it and returns its reply at once; Poll moves all transfers on and fills in the
 * replies of those that ended. Nothing advances between calls to Poll, so it has to be called
 * regularly. The caller shares the reply with the request and can go on reading it after the
 * request is gone.
 */
#include "Host/CurlWeb.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <optional>

namespace Host {
namespace {

// A long, because curl_easy_setopt is variadic and reads a long here; an int could be passed in
// the wrong width.
constexpr long kMostRedirects = 5;
// Stable for many years.
constexpr const char* kLibrary = "libcurl.so.4";

// Takes the type to cast to from the field it fills.
template <class Function>
bool Find(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace

// libcurl, loaded when the first request is made rather than with the program: with the libraries that it needs, it
// takes about as long to load as all the others, and a run may well make no request.
struct CurlWeb::Curl {
    // Null, and the same for every caller, when it cannot be loaded.
    static const Curl* Load() {
        // Set up once, even with several threads calling, and a failure is remembered rather than
        // tried again. The library is never closed, so the pointers stay valid.
        static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
            // RTLD_NOW makes an unresolved symbol fail here, not in the middle of a request.
            void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
            Curl curl;
            if (library && Find(library, "curl_global_init", curl.global_init) &&
                Find(library, "curl_global_cleanup", curl.global_cleanup) &&
                Find(library, "curl_multi_init", curl.multi_init) &&
                Find(library, "curl_multi_cleanup", curl.multi_cleanup) &&
                Find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                Find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                Find(library, "curl_multi_perform", curl.multi_perform) &&
                Find(library, "curl_multi_info_read", curl.multi_info_read) &&
                Find(library, "curl_easy_init", curl.easy_init) &&
                Find(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                Find(library, "curl_easy_setopt", curl.easy_setopt) &&
                Find(library, "curl_easy_strerror", curl.easy_strerror)) {
                return curl;
            }
            return std::nullopt;
        }();
        return loaded ? &*loaded : nullptr;
    }

    // decltype uses only the header's declarations, so the program itself does not link to
    // libcurl.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
};

// One transfer. Curl keeps pointers to this object and to its detail buffer, so it must not move
// while under way; that is why requests_ holds pointers.
struct CurlWeb::Request {
    Request(const Curl& curl, CURLM* multi, size_t mostBytes) : curl(curl), multi(multi), mostBytes(mostBytes) {}

    const Curl& curl;
    CURLM* multi;
    size_t mostBytes;
    // Relies on curl being declared above it, as members are initialised in that order.
    CURL* easy = curl.easy_init();
    std::shared_ptr<Engine::WebReply> reply = std::make_shared<Engine::WebReply>();
    std::string received;
    char detail[CURL_ERROR_SIZE] = "";

    ~Request() {
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
    }

    // Libcurl passes 1 as the size, so count is in bytes. Returning less than count makes curl
    // stop with CURLE_WRITE_ERROR, which Finish reports as too large. With the default limit a
    // body of exactly 16777216 bytes passes, and one byte more fails.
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
            // Curl's own detail says more than the general text for the code, but it may be left
            // empty.
            reply->error = *detail ? detail : curl.easy_strerror(result);
        }
    }
};

CurlWeb::CurlWeb(WebLimits limits) : limits_(limits) {}

CurlWeb::~CurlWeb() {
    // Each request takes its handle off multi_ as it goes, so this must come before multi_cleanup.
    // Replies still under way are not marked done.
    requests_.clear();
    if (!curl_) return;
    curl_->multi_cleanup(multi_);
    curl_->global_cleanup();
}

std::shared_ptr<const Engine::WebReply> CurlWeb::Get(const std::string& url) {
    if (!curl_) {
        const Curl* curl = Curl::Load();
        // curl_ stays null, so later calls also end here with a reply that has already failed.
        if (!curl) {
            auto reply = std::make_shared<Engine::WebReply>();
            reply->done = true;
            reply->error = std::string("There is no ") + kLibrary + " to make web requests with";
            return reply;
        }
        curl->global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl->multi_init();
        curl_ = curl;
    }
    auto request = std::make_unique<Request>(*curl_, multi_, limits_.bytes);
    CURL* easy = request->easy;
    const auto setopt = curl_->easy_setopt;
    setopt(easy, CURLOPT_URL, url.c_str());
    setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // An address that begins with "https:" cannot be led down to plain http, and no redirect can
    // lead to a local file.
    setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // A status of 400 or more becomes an error instead of handing over the error page as the body.
    setopt(easy, CURLOPT_FAILONERROR, 1L);
    setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.time.count()));
    setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Or giving up on a request would wait for its name look-up.
    setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    setopt(easy, CURLOPT_ERRORBUFFER, request->detail);
    setopt(easy, CURLOPT_WRITEFUNCTION, &Request::Receive);
    setopt(easy, CURLOPT_WRITEDATA, request.get());
    if (curl_->multi_add_handle(multi_, easy) != CURLM_OK) {
        // The request is dropped on return, but the reply lives on with the caller.
        request->Finish(CURLE_FAILED_INIT);
        return request->reply;
    }
    return requests_.emplace_back(std::move(request))->reply;
}

void CurlWeb::Poll() {
    // Also keeps curl_ from being used while null: a request is listed only after it is set.
    if (requests_.empty()) return;
    int count = 0;
    curl_->multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_->multi_info_read(multi_, &count)) {
        const auto request = std::ranges::find(requests_, message->easy_handle, &Request::easy);
        (*request)->Finish(message->data.result);
        // Destroys the easy handle, and the message is no longer valid after that, so its result
        // has to be read first.
        requests_.erase(request);
    }
}

}  // namespace Host
