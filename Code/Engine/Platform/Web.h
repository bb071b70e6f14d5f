// Requests to a web server, which never block a frame.
#pragma once

#include <memory>
#include <string>

namespace Engine {

struct WebReply {
    bool done = false;
    std::string error;  // empty when the request succeeded
    std::string body;
};

class Web {
public:
    virtual ~Web() = default;
    // Starts a GET request, whose reply is filled in by a later Poll.
    virtual std::shared_ptr<const WebReply> Get(const std::string& url) = 0;
    // Called once a frame.
    virtual void Poll() = 0;
};

}  // namespace Engine
