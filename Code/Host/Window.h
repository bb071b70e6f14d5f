// The game's window and its drawing device. The picture stays portrait however wide the window is made.
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Math.h"
#include "Host/GlGraphics.h"

struct SDL_Window;

namespace Engine {
struct Sprite;
}

namespace Host {

class Window {
public:
    // They throw std::runtime_error when there is no display or no OpenGL.
    // A resizable window that fits the desktop: sized here, and opened by Open.
    explicit Window(const std::string& title);
    // An unseen one of exactly this size, which needs no display. Its textures grow on a thread of their own as the
    // game's window's do, or at once, so that what it draws does not depend on how soon the thread is done.
    explicit Window(Engine::Vec2 pixels, bool growsOnAThread = false, GlGraphics::Lookup lookup = nullptr);
    ~Window();

    // The size in pixels that the picture will have once the window is open, unless the desktop then gives the window
    // another size, or has more pixels than points.
    Engine::Vec2 ExpectedPicture() const;
    // Opens the window that the constructor sized, with its drawing device.
    void Open();

    GlGraphics& GetGraphics() { return *graphics_; }
    void SetIcon(const Engine::Sprite& icon);

    // Places the picture in the window as it is now, and returns its size in pixels.
    Engine::Vec2 FitPicture();
    // The window's size in the desktop's points, which on a dense screen are larger than pixels.
    Engine::Vec2 SizeInPoints() const;
    // From the window's points, counted from its top left, to the picture's pixels, counted from its bottom left.
    Engine::Vec2 ToPicture(Engine::Vec2 point) const;
    void Present();

private:
    class DriverLoad;
    // The desktop's video system, started with the given drivers.
    struct Video {
        explicit Video(const std::string& drivers);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Window(const std::string& title, const std::string& drivers);
    void Open(const std::string& title, Engine::Vec2 size, unsigned flags, bool growsOnAThread,
              GlGraphics::Lookup lookup = nullptr);
    GlGraphics::Helper Helper();

    std::unique_ptr<DriverLoad> driverLoad_;  // until the window is open; begun before the video
    Video video_;
    std::string title_;
    Engine::Vec2 size_;  // in points, for Open
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, nullptr};
    // For GlGraphics, a context and a window of their own.
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> helperWindow_{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> helper_{nullptr, nullptr};
    std::unique_ptr<GlGraphics> graphics_;
    Engine::Vec2 pixels_;
    float margin_ = 0;  // left and right of the picture
};

}  // namespace Host
