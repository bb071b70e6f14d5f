#include "Host/App.h"

#include <SDL_events.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <exception>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include "Engine/Assets/Resources.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Game/Registration.h"
#include "Host/Desktop.h"
#include "Host/PointerEvents.h"

namespace Host {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr auto kFrame = std::chrono::ceil<std::chrono::nanoseconds>(Seconds(Engine::kFrameSeconds));
// After a stall the game goes on from where it was instead of leaping.
constexpr float kLongestFrameSeconds = 1.0f / 3;
// How soon a paused game notices a signal.
constexpr int kPausedWaitMilliseconds = 250;

volatile std::sig_atomic_t signalled = 0;

Engine::Platform DesktopPlatform(const std::filesystem::path& package, const std::filesystem::path& data) {
    Engine::Platform platform;
    platform.packageFolder = package;
    platform.dataFolder = std::filesystem::absolute(data);
    platform.language = UserLanguage();
    platform.seed = std::random_device()();
    platform.wallClock = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    platform.openLink = [package](const std::string& url) { OpenLink(url, package); };
    platform.writesInBackground = true;
    return platform;
}

}  // namespace

bool App::Signalled() { return signalled != 0; }

void App::QuitOnSignals() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { signalled = 1; });
    // A server that hangs up must not end the game.
    std::signal(SIGPIPE, SIG_IGN);
}

App::App(const std::filesystem::path& package, const std::filesystem::path& data)
    : lock_(data), platform_(DesktopPlatform(package, data)), runtime_(platform_) {
    platform_.web = &web_;
    platform_.native = &native_;
    // The game starts on a thread of its own while the desktop's video and the window with its drawing device open,
    // which take as long, and its behaviours start there too rather than in the first frame. It begins with the check
    // of the bundles, which needs neither, and waits then for the size that the picture is to have. Until the window
    // is open it has no graphics, and it is the only one to touch the runtime.
    std::shared_ptr<Engine::Sprite> icon;
    std::exception_ptr failure;
    {
        std::mutex mutex;
        std::condition_variable_any sized;
        bool ready = false;
        const std::jthread starting([&](const std::stop_token& stop) {
            try {
                Engine::Resources::CheckBundlesAhead();
                std::unique_lock lock(mutex);
                if (!sized.wait(lock, stop, [&] { return ready; })) return;
                lock.unlock();
                Game::Start();
                try {
                    Engine::Service<Engine::Scene>().StartBehaviours();
                } catch (const Engine::Stopped&) {
                    // The run has failed and says why; it ends before its first frame.
                }
                if (runtime_.Failure().empty()) icon = Engine::Resources::Load<Engine::Sprite>("icon");
            } catch (...) {
                failure = std::current_exception();
            }
        });
        window_.emplace(platform_.productName);
        speaker_ = Speaker::Open();
        platform_.audio = speaker_.get();
        platform_.screenSize = window_->ExpectedPicture();
        {
            const std::scoped_lock lock(mutex);
            ready = true;
        }
        sized.notify_one();
        window_->Open();
    }
    if (failure) std::rethrow_exception(failure);
    // As after a change of the window's size, if the desktop did not give it the size that was asked for.
    platform_.screenSize = window_->FitPicture();
    platform_.graphics = &window_->GetGraphics();
    if (icon) window_->SetIcon(*icon);
}

void App::Run() {
    lastFrame_ = nextFrame_ = Clock::now();
    while (runtime_.Failure().empty()) {
        if (runtime_.HasFocus()) PlayFrame();
        if (!runtime_.HasFocus()) {
            ShowDrawn();
            SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
        }
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (closed_ || signalled) break;
    }
    runtime_.Quit();
    if (!runtime_.Failure().empty()) throw std::runtime_error(runtime_.Failure());
}

void App::Handle(const SDL_Event& event) {
    // Closing the game's window ends it, though the drawing device keeps an unseen one beside it, which keeps SDL from
    // counting it as the last window.
    if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
        closed_ = true;
    } else if (event.type != SDL_WINDOWEVENT) {
        if (runtime_.HasFocus()) FeedPointerEvent(event, *window_);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        runtime_.SetFocus(false);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !runtime_.HasFocus()) {
        runtime_.SetFocus(true);
        lastFrame_ = nextFrame_ = Clock::now();
    } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        platform_.screenSize = window_->FitPicture();
        if (!runtime_.HasFocus()) Draw();
    }
}

void App::PlayFrame() {
    const Clock::time_point now = Clock::now();
    runtime_.Step(std::clamp(Seconds(now - lastFrame_).count(), Engine::kFrameSeconds / 2, kLongestFrameSeconds));
    lastFrame_ = now;
    // This frame is prepared while the device still draws the last one, which is then shown. The first is shown at
    // once.
    auto& renderer = Engine::Service<Engine::Renderer>();
    renderer.Prepare();
    ShowDrawn();
    renderer.Submit();
    window_->GetGraphics().Flush();
    drawing_ = true;
    if (!shown_) ShowDrawn();
    nextFrame_ = std::max(nextFrame_ + kFrame, Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

void App::Draw() {
    ShowDrawn();
    Engine::Service<Engine::Renderer>().Draw();
    window_->Present();
    shown_ = true;
}

void App::ShowDrawn() {
    if (!drawing_) return;
    window_->Present();
    drawing_ = false;
    shown_ = true;
}

}  // namespace Host
