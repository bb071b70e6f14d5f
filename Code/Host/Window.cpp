#include "Host/Window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Engine/Assets/Sprite.h"
#include "Engine/Render/TileCache.h"
#include "Host/Desktop.h"

// Null unless the leak checker is linked in.
extern "C" [[gnu::weak]] void __lsan_disable();
extern "C" [[gnu::weak]] void __lsan_enable();

namespace Host {
namespace {

using Engine::RoundToInt;
using Engine::Vec2;

constexpr float kPortrait = 720.0f / 1280;
constexpr int kSmallestWidth = 225, kSmallestHeight = 400;
// The rest of the desktop's height is left for the title bar and for panels that the desktop does not report.
constexpr float kShareOfDesktop = 0.88f;

// Graphics drivers never free some of what they allocate when they are loaded, which is no leak of ours.
struct LeakCheckPause {
    LeakCheckPause() {
        if (__lsan_disable) __lsan_disable();
    }
    ~LeakCheckPause() {
        if (__lsan_enable) __lsan_enable();
    }
};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

// Named outright, because SDL would fall back on a driver that shows nothing.
std::string DesktopDrivers() {
    if (std::string chosen = Environment("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
    if (!Environment("WAYLAND_DISPLAY").empty()) return "wayland,x11";
    if (Environment("DISPLAY").empty())
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return "x11";
}

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The portrait picture within a window of this many pixels.
float PictureWidth(Vec2 pixels) { return std::min(pixels.x, std::ceil(pixels.y * kPortrait)); }

}  // namespace

// The desktop's OpenGL driver, loaded on a thread of its own while the video starts: with the libraries that it needs,
// it takes longer to load than the rest of the window's opening. It is asked about the screen through a connection of
// its own, which it keeps until the window is open, so that nothing that it loaded is let go before the window has it.
class Window::DriverLoad {
public:
    DriverLoad() : thread_([this] { Load(); }) {}
    DriverLoad(const DriverLoad&) = delete;
    DriverLoad& operator=(const DriverLoad&) = delete;
    ~DriverLoad() { Done(); }

    // The window is open.
    void Done() {
        {
            const std::scoped_lock lock(mutex_);
            done_ = true;
        }
        doneChanged_.notify_one();
    }

private:
    template <class Function>
    static Function* Find(void* library, const char* name) {
        return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
    }

    void Load() {
        const LeakCheckPause pause;
        // The library that the video itself loads on X: the one that SDL_OPENGL_LIBRARY names, or the system's.
        const std::string gl = Environment("SDL_OPENGL_LIBRARY");
        void* const x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        void* const glx = dlopen(gl.empty() ? "libGL.so.1" : gl.c_str(), RTLD_NOW | RTLD_LOCAL);
        const auto open = Find<void*(const char*)>(x11, "XOpenDisplay");
        const auto close = Find<int(void*)>(x11, "XCloseDisplay");
        const auto screenOf = Find<int(void*)>(x11, "XDefaultScreen");
        const auto ask = Find<const char*(void*, int)>(glx, "glXQueryExtensionsString");
        void* const display = open && close && screenOf && ask ? open(nullptr) : nullptr;
        if (display) ask(display, screenOf(display));
        std::unique_lock lock(mutex_);
        doneChanged_.wait(lock, [this] { return done_; });
        if (display) close(display);
        for (void* library : {glx, x11}) {
            if (library) dlclose(library);
        }
    }

    std::mutex mutex_;
    std::condition_variable doneChanged_;
    bool done_ = false;
    std::jthread thread_;
};

Window::Video::Video(const std::string& drivers) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Signals belong to the program: the game turns them into a quit, a test lets them end it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const LeakCheckPause pause;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no display");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title) : Window(title, DesktopDrivers()) {}

// The driver is loaded ahead only for the desktop's X server: SDL opens its own connection to it.
Window::Window(const std::string& title, const std::string& drivers)
    : driverLoad_(drivers == "x11" ? std::make_unique<DriverLoad>() : nullptr), video_(drivers), title_(title) {
    SDL_Rect desktop{.h = 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // A multiple of 16 makes the proportions exact.
    const float height = std::floor(static_cast<float>(desktop.h) * kShareOfDesktop / 16) * 16;
    size_ = {height * kPortrait, height};
}

Window::Window(Vec2 pixels, bool growsOnAThread, GlGraphics::Lookup lookup) : video_("offscreen") {
    Open("", pixels, SDL_WINDOW_HIDDEN, growsOnAThread, lookup);
}

Window::~Window() = default;

Vec2 Window::ExpectedPicture() const {
    const Vec2 pixels = ToVec2(std::max(RoundToInt(size_.x), 1), std::max(RoundToInt(size_.y), 1));
    return {PictureWidth(pixels), pixels.y};
}

void Window::Open() {
    if (window_) return;
    Open(title_, size_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, true);
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    if (driverLoad_) driverLoad_->Done();
}

void Window::Open(const std::string& title, Vec2 size, unsigned flags, bool growsOnAThread, GlGraphics::Lookup lookup) {
    const LeakCheckPause pause;
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                                RoundToInt(size.y), flags | SDL_WINDOW_OPENGL),
               SDL_DestroyWindow};
    if (!window_) Fail("cannot open a window");
    context_ = {SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext};
    if (!context_) Fail("cannot start OpenGL");
    // The tile cache's first rows are made on the helper's thread while the window opens: clearing them would take
    // about as long as the rest of the first frame.
    constexpr GlGraphics::Ahead kTiles{GlGraphics::Format::Picture, Engine::TileCache::kSide,
                                       Engine::TileCache::kFirstRows};
    graphics_ = growsOnAThread ? std::make_unique<GlGraphics>(Helper(), kTiles, lookup)
                               : std::make_unique<GlGraphics>(GlGraphics::Helper{}, std::nullopt, lookup);
    // A driver finishes loading only when it first draws.
    graphics_->BeginFrame(1, 1);
    graphics_->DrawTriangles(GlGraphics::kNoTexture, std::array<GlGraphics::Vertex, 3>{});
}

// A second context, in which textures grow while the window's goes on drawing. It is current in a small unseen window
// of its own, as a drawing surface may be current in one thread at a time. Without one, textures grow at once.
GlGraphics::Helper Window::Helper() {
    helperWindow_ = {SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), SDL_DestroyWindow};
    if (!helperWindow_) return {};
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    helper_ = {SDL_GL_CreateContext(helperWindow_.get()), SDL_GL_DeleteContext};
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (SDL_GL_MakeCurrent(window_.get(), context_.get()) != 0) Fail("cannot start OpenGL");
    if (!helper_) return {};
    // SDL keeps what it knows of the thread for the thread's life, and a thread that SDL did not start never frees it.
    return {.enter =
                [this] {
                    const LeakCheckPause pause;
                    return SDL_GL_MakeCurrent(helperWindow_.get(), helper_.get()) == 0;
                },
            .leave =
                [] {
                    const LeakCheckPause pause;
                    SDL_GL_MakeCurrent(nullptr, nullptr);
                }};
}

void Window::SetIcon(const Engine::Sprite& icon) {
    std::vector<std::uint8_t> page = icon.texture->Decode();
    // The desktop wants colours that are not premultiplied.
    for (size_t pixel = 0; pixel < page.size(); pixel += 4) {
        const int alpha = page[pixel + 3];
        for (size_t i = pixel; alpha > 0 && i < pixel + 3; ++i) {
            page[i] = static_cast<std::uint8_t>(std::min(page[i] * 255 / alpha, 255));
        }
    }
    const int stride = icon.texture->width * 4;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(&page[icon.pixels.y * stride + icon.pixels.x * 4], icon.pixels.width,
                                           icon.pixels.height, 32, stride, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

Vec2 Window::FitPicture() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    pixels_ = ToVec2(std::max(width, 1), std::max(height, 1));
    const float pictureWidth = PictureWidth(pixels_);
    margin_ = std::floor((pixels_.x - pictureWidth) / 2);
    graphics_->SetOrigin(RoundToInt(margin_), 0);
    return {pictureWidth, pixels_.y};
}

Vec2 Window::SizeInPoints() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return ToVec2(std::max(width, 1), std::max(height, 1));
}

Vec2 Window::ToPicture(Vec2 point) const {
    const Vec2 pixel = point * (pixels_.y / SizeInPoints().y);
    return {pixel.x - margin_, pixels_.y - pixel.y};
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace Host
