/*
 * Checks that CurlWeb fetches pages and files, and that a failure gives a reason and an empty
 * body. Apart from the certificate test, a LoopbackServer in the fixture sends the prepared
 * answers.
 */
#include "Host/CurlWeb.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Host/LoopbackServer.h"

namespace Host {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class CurlWebTest : public testing::Test {
protected:
    // Get returns before the answer is there, so Serve is given both the client and the reply to
    // work on. The reply is copied out before the client goes.
    Engine::WebReply Fetch(const std::string& address, const std::string& answer, WebLimits limits = {}) {
        CurlWeb web(limits);
        const auto reply = web.Get(address);
        server.Serve(web, *reply, answer);
        return *reply;
    }

    LoopbackServer server;
    // Declared after the server, because members are initialised in order and this reads the
    // server's address.
    const std::string url = server.url + "/";
};

constexpr const char* kHello = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";

TEST_F(CurlWebTest, FetchesFromAServerAndFromAFile) {
    const Engine::WebReply reply = Fetch(url, kHello);
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, "hello");

    // The process id keeps test runs at the same time off each other's file.
    const std::string file = testing::TempDir() + "web-" + std::to_string(getpid());
    std::ofstream(file) << "local";
    EXPECT_EQ(Fetch("file://" + file, "").body, "local");
    std::filesystem::remove(file);
    EXPECT_NE(Fetch("file://" + file, "").error, "");
}

TEST_F(CurlWebTest, AFailureHasAReasonAndNoBody) {
    // The second answer has five bytes against a limit of four. The third redirects from http to a
    // file, which must not be followed. The last server says nothing, so the time limit ends the
    // wait.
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

TEST_F(CurlWebTest, AServerWhoseCertificateNobodyVouchesForIsRefused) {
    // The certificate is sound and names the right address; it is only signed by itself.
    constexpr const char* kServeOnce = R"sh(
        pem=$(mktemp) || exit
        trap 'rm "$pem"' EXIT
        openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 \
            -keyout - -out - >"$pem" 2>/dev/null
        timeout 30 openssl s_server -accept 127.0.0.1:0 -cert "$pem" -www -naccept 1 2>&1)sh";
    // Port 0 lets the system pick a free one, which is then read from the ACCEPT line. Closing the
    // pipe waits for the script, which ends after one connection or 30 seconds.
    const std::unique_ptr<FILE, int (*)(FILE*)> said(popen(kServeOnce, "r"), pclose);
    int port = 0;
    for (char line[256]; port == 0 && std::fgets(line, sizeof line, said.get());)
        std::sscanf(line, "ACCEPT 127.0.0.1:%d", &port);
    ASSERT_NE(port, 0);

    // The answer is empty because openssl is the server here.
    const Engine::WebReply reply = Fetch("https://127.0.0.1:" + std::to_string(port), "");
    EXPECT_THAT(reply.error, HasSubstr("certificate"));
    EXPECT_EQ(reply.body, "");
}

}  // namespace
}  // namespace Host
