// Web requests, and reading local files by "file://" address, through libcurl. Certificates are checked.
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
    struct Request;

    WebLimits limits_;
    std::unique_ptr<void, void (*)(void*)> multi_;
    std::vector<std::unique_ptr<Request>> requests_;
};

}  // namespace Host
