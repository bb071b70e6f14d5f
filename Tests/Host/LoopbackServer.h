// A web server on the test's own thread, which only works as long as a request never blocks.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "Engine/Platform/Web.h"

namespace Host {

class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~LoopbackServer() { close(listener_); }

    // Answers until the reply is done, and returns what was asked. An empty answer is never sent.
    std::string Serve(Engine::Web& web, const Engine::WebReply& reply, const std::string& answer) const {
        std::string asked;
        int client = -1;
        while (!reply.done) {
            web.Poll();
            pollfd waiting{client < 0 ? listener_ : client, POLLIN};
            if (poll(&waiting, 1, 1) <= 0) continue;
            char request[4096];
            if (client < 0) {
                client = accept(listener_, nullptr, nullptr);
            } else if (const ssize_t length = read(client, request, sizeof request); length > 0) {
                asked.append(request, length);
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
        }
        if (client >= 0) close(client);
        return asked;
    }

    std::string url;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace Host
