/*
 * Launches the framework against a loopback server and checks which settings take effect. Begin
 * runs up to the frame that sends the request, the test may let time pass, and Serve then polls
 * the client and answers it on the same thread. After three more seconds the port, the logged art
 * path and the errors show what was accepted.
 */
#include <gmock/gmock.h>

#include "Framework/Launch/Program.h"
#include "Framework/Launch/VnLauncher.h"
#include "Game/PackageTest.h"
#include "Host/CurlWeb.h"
#include "Host/LoopbackServer.h"

namespace Host {
namespace {

using namespace Framework;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the latest reply within the test's reach, since Serve needs it to know when the transfer
// is done. It stays null until something is asked.
class WatchedWeb : public CurlWeb {
public:
    std::shared_ptr<const WebReply> Get(const std::string& url) override { return reply = CurlWeb::Get(url); }

    std::shared_ptr<const WebReply> reply;
};

class ServerConfigTest : public Game::PackageTest {
protected:
    ServerConfigTest() { platform.web = &web; }

    // Starts the framework from the package, up to the frame in which it asks the server.
    Config& Begin(const std::string& url) {
        Restart();
        // An art path logged by an earlier case would otherwise satisfy this one.
        lines.clear();
        RegisterFramework(Service<Program>());
        Make(R"({"VnDebug": {"IsLog": true}})");
        Make(R"({"children": [{"name": "Bottom"}, {"name": "Center"}, {"name": "Top"}]})").name = "UIRoot";
        Node& launcher =
            Make(R"({"VnLauncher": {}, "Config": {"ArtRoot": 2, "Port": 1, "FileServerUrl": ")" + url + "\"}}");
        Frames(1);
        return launcher.Get<Config>();
    }

    WatchedWeb web;
    LoopbackServer server;
};

TEST_F(ServerConfigTest, OnlyASoundReplyThatComesInTimeMovesTheRoots) {
    const char* const moved = R"({"ArtRoot": 1, "Port": 2})";
    // The package starts with ArtRoot 2 and Port 1. Values are judged singly, so a bad ArtRoot
    // does not keep Port from changing. A late reply still sets the port but no longer moves the
    // roots. 4294967297 is 2^32 + 1: cut to 32 bits it would become 1, a valid ArtRoot, so the
    // range must be checked before narrowing.
    const struct {
        const char* name;
        int status;
        std::string body;
        float delay;
        int port;
        bool rootsMove;
        const char* error;
    } cases[] = {
        {"in time", 200, moved, 0.05f, 2, true, nullptr},
        {"late", 200, moved, 0.2f, 2, false, nullptr},
        {"refused", 500, moved, 0, 1, false, "Game配置无法更新,使用本地"},
        {"malformed", 200, R"({"ArtRoot": 1, "Po)", 0, 1, false, "malformed"},
        {"out of range", 200, R"({"ArtRoot": 7, "Port": 2})", 0, 2, false, "ArtRoot of 7 is not used; 2 stays"},
        {"of another type", 200, R"({"ArtRoot": "1", "Port": 2})", 0, 2, false, "ArtRoot"},
        {"negative", 200, R"({"CodeRunMode": -1, "Port": 2})", 0, 2, false, "CodeRunMode"},
        {"beyond an int", 200, R"({"ArtRoot": 1, "Port": 1099511627776})", 0.05f, 1, true,
         "Port of 1099511627776 is not used; 1 stays"},
        {"an enum beyond an int", 200, R"({"ArtRoot": 4294967297, "Port": 2})", 0, 2, false, "ArtRoot of 4294967297"},
        {"empty", 200, "", 0, 1, false, nullptr},
    };
    for (const auto& [name, status, body, delay, port, rootsMove, error] : cases) {
        SCOPED_TRACE(name);
        const Config& config = Begin(server.url);
        Wait(delay);
        ASSERT_NE(web.reply, nullptr);
        // The length tells the client where the body ends. Serve closes the connection only once
        // the reply is done, so without it each would wait for the other.
        const std::string answer =
            fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        EXPECT_THAT(server.Serve(web, *web.reply, answer), testing::StartsWith("GET /Android/GameConfig.json "));
        Wait(3);

        EXPECT_TRUE(VnLauncher::Inst()->ManagersStarted());
        EXPECT_EQ(config.Port, port);
        const std::string& root = rootsMove ? platform.dataFolder : platform.packageFolder;
        EXPECT_THAT(lines, testing::Contains("Art加载路径:" + root + "/Android/Art/Config.json"));
        if (error) {
            // Exactly one error is expected, so a second one fails the case too.
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        }
    }
}

TEST_F(ServerConfigTest, WithoutAnAddressNothingIsAsked) {
    Begin("");
    Wait(3);
    EXPECT_TRUE(VnLauncher::Inst()->ManagersStarted());
    // The fixture is new for each test, so null means that Get was never called.
    EXPECT_EQ(web.reply, nullptr);
}

}  // namespace
}  // namespace Host
