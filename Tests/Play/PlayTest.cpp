/*
 * Runs the real game for a test, in a data folder of its own. A test first writes saves through a
 * short-lived runtime, then starts a driver on the same folder, and from there steps, taps and
 * reads nodes by path. Editing again ends the running game, so edits and starts can alternate.
 * Errors the game logs in either phase are gathered and fail the test when it is torn down.
 */
#include "Play/PlayTest.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Core/Log.h"
#include "Game/Data/Saves.h"
#include "Host/Desktop.h"
#include "Playtest/Inspect.h"

namespace Playtest {
namespace {

using Engine::Value;

// Searches depth first: the node itself, then its active children in order, down to the first that
// has the key. Null means that none has it.
Value FirstFact(const Engine::Node& node, std::string_view key) {
    Value fact = Describe(node)[key];
    for (int i = 0; fact.IsNull() && i < node.ChildCount(); ++i) {
        if (node.Child(i).Active()) fact = FirstFact(node.Child(i), key);
    }
    return fact;
}

}  // namespace

PlayTest::PlayTest() {
    options.data = testing::TempDir() + "thimble-isles-XXXXXX";
    // Replaces the six X in place with a unique ending, so the template has to be the writable
    // string that is kept as the path.
    if (!mkdtemp(options.data.data())) throw Failure("cannot make a data folder");
    options.printLog = !Host::Environment("PLAY_LOG").empty();
}

PlayTest::~PlayTest() {
    // The driver goes first, since the game it runs uses the folder that is removed next.
    driver_.reset();
    std::filesystem::remove_all(options.data);
}

void PlayTest::TearDown() {
    // The picture needs a running game, so it is taken before Quit. The errors are collected after
    // it, so those logged while quitting count too.
    if (driver_ && HasFailure() && Engine::Runtime::Exists()) {
        Shot(fmt::format("{}-failed", testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    if (driver_) driver_->Quit();
    for (const std::string& line : TakeErrors()) ADD_FAILURE() << "The game logged an error: " << line;
}

void PlayTest::EditSaves(const std::function<void(Game::DataAsset&, Game::CardsData&)>& edit) {
    if (driver_) {
        // Carries the game's clock over, so that time moved on by the test does not jump back at
        // the next start.
        options.now = Engine::Runtime::Exists() ? Engine::GetPlatform().wallClock() : options.now;
        driver_->Quit();
        // Must come before the reset, as the driver takes its list of errors with it.
        errors_ = TakeErrors();
        driver_.reset();
    }
    Engine::Platform platform = MakePlatform(options);
    platform.log = [this](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) errors_.emplace_back(line);
    };
    const Engine::Runtime runtime(platform);
    Game::DataAsset& game = Game::DataAsset::Instance();
    edit(game, Game::CardsData::Instance());
    // Everybody on the list has been counted, whoever the edit added or took away.
    game.Population = static_cast<float>(game.LToyman.size());
    if (!Game::SaveGame()) throw Failure("cannot write the saves");
}

void PlayTest::Start(double seconds) {
    if (driver_) throw Failure("the game has already been started");
    driver_ = std::make_unique<Driver>(options);
    Wait(seconds);
}

Driver& PlayTest::GetDriver() {
    if (!driver_) throw Failure("the game has not been started");
    return *driver_;
}

void PlayTest::TapWhenReady(std::string_view path, double seconds) {
    const double end = Engine::Time() + seconds;
    while (!CanTap(path) && Engine::Time() < end) GetDriver().Step();
    // Reached after a timeout as well, so it is left to Tap to deal with a button that never
    // became ready.
    Tap(path);
}

void PlayTest::ReachAndTap(std::string_view path) {
    Reach(path);
    Tap(path);
}

void PlayTest::WaitUntil(std::string_view what, const std::function<bool()>& holds, double seconds) {
    Driver& driver = GetDriver();
    // The condition is tested before the clock, so one that comes true on the very last step still
    // passes.
    for (const double end = Engine::Time() + seconds; !holds(); driver.Step()) {
        if (Engine::Time() >= end) throw Failure(fmt::format("waited {} s in vain until {}", seconds, what));
    }
}

void PlayTest::Restart(double secondsClosed, double seconds) {
    GetDriver().Restart(secondsClosed);
    Wait(seconds);
}

void PlayTest::Kill(double secondsClosed, double seconds) {
    GetDriver().Kill(secondsClosed);
    Wait(seconds);
}

bool PlayTest::Active(std::string_view path) {
    // A path that leads nowhere counts as inactive here, so tests can ask about windows not yet
    // made.
    const Engine::Node* node = Find("").Find(path);
    return node && node->ActiveInHierarchy();
}

bool PlayTest::CanTap(std::string_view path) { return Active(path) && !TapObstacle(Find(path)); }

Value PlayTest::Fact(std::string_view path, std::string_view key) {
    Value fact = FirstFact(Find(path), key);
    if (fact.IsNull()) throw Failure(fmt::format(R"(nothing at or under "{}" has "{}")", path, key));
    return fact;
}

std::string PlayTest::Text(std::string_view path) { return Fact(path, "text").AsString(); }

bool PlayTest::Interactable(std::string_view path) { return Fact(path, "interactable").AsBool(); }

float PlayTest::Fill(std::string_view path) { return Fact(path, "fill").AsFloat(); }

Value::Array PlayTest::Calls(std::string_view method) {
    Value::Array calls = GetDriver().Calls();
    // The first element of a call is the method's name; with no name given, all calls are kept.
    if (!method.empty()) std::erase_if(calls, [&](const Value& call) { return call[0].AsString() != method; });
    return calls;
}

std::vector<std::string> PlayTest::TakeErrors() {
    if (driver_) std::ranges::move(driver_->Errors(), std::back_inserter(errors_));
    // Leaves the list empty, so no error is reported twice.
    return std::exchange(errors_, {});
}

std::vector<std::string> PlayTest::FaultyTexts() { return Playtest::FaultyTexts(); }

void PlayTest::Shot(const std::string& name) {
    const std::filesystem::path folder = Host::Environment("PLAY_SHOTS");
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    GetDriver().Shot(folder / (name + ".png"));
}

}  // namespace Playtest
