// Web requests, and reading local files by "file://" address, through libcurl. Certificates are checked. Without
// libcurl every request fails, with the reason.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Platform/Web.h"

namespace Host {

struct WebLimits {
    std::chrono::milliseconds time = std::chrono::seconds(10);
    size_t bytes = size_t{16} << 20;
};

class CurlWeb : public Engine::Web {
public:
    explicit CurlWeb(WebLimits limits = {});
    ~CurlWeb() override;

    std::shared_ptr<const Engine::WebReply> Get(const std::string& url) override;
    void Poll() override;

private:
    struct Curl;
    struct Request;

    WebLimits limits_;
    const Curl* curl_ = nullptr;  // once a request has been made
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Request>> requests_;
};

}  // namespace Host
