#include "Host/CurlWeb.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Host {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Plays the server on the test's own thread, which only works as long as a request never blocks.
class CurlWebTest : public testing::Test {
protected:
    CurlWebTest() {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~CurlWebTest() override { close(listener_); }

    // An empty answer is never sent.
    Engine::WebReply Fetch(const std::string& address, const std::string& answer, WebLimits limits = {}) {
        CurlWeb web(limits);
        const auto reply = web.Get(address);
        int client = -1;
        while (!reply->done) {
            web.Poll();
            pollfd waiting{client < 0 ? listener_ : client, POLLIN};
            if (poll(&waiting, 1, 1) <= 0) continue;
            if (client < 0) {
                client = accept(listener_, nullptr, nullptr);
            } else if (char request[4096]; read(client, request, sizeof request) > 0) {
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
        }
        if (client >= 0) close(client);
        return *reply;
    }

    std::string url;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
};

constexpr const char* kHello = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";

TEST_F(CurlWebTest, FetchesFromAServerAndFromAFile) {
    const Engine::WebReply reply = Fetch(url, kHello);
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, "hello");

    const std::string file = testing::TempDir() + "web-" + std::to_string(getpid());
    std::ofstream(file) << "local";
    EXPECT_EQ(Fetch("file://" + file, "").body, "local");
    std::filesystem::remove(file);
    EXPECT_NE(Fetch("file://" + file, "").error, "");
}

TEST_F(CurlWebTest, AFailureHasAReasonAndNoBody) {
    const struct {
        const char* answer;
        WebLimits limits;
        const char* reason;
    } cases[] = {
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", {}, "404"},
        {kHello, {.bytes = 4}, "too large"},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", {}, "\"file\""},
        {"", {.time = 100ms}, "timed out"},
    };
    for (const auto& [answer, limits, reason] : cases) {
        const Engine::WebReply reply = Fetch(url, answer, limits);
        EXPECT_THAT(reply.error, HasSubstr(reason));
        EXPECT_EQ(reply.body, "");
    }
}

}  // namespace
}  // namespace Host
