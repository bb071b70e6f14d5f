// The bot's eyes and fingers. Every tap takes a person's time.
#pragma once

#include <string>
#include <string_view>

#include "Playtest/Driver.h"

namespace Playtest::Bot {

inline const std::string kHud = "UIRoot/Bottom/MainGameUI(Clone)/";

bool Shows(std::string_view path);
bool CanTap(std::string_view path);

class Hands {
public:
    explicit Hands(Driver& driver) : driver(driver) {}

    // For a control that has to be there: waits a little for it, scrolls to it and taps it, or throws Failure.
    void Press(const std::string& path);
    // For a thing in the world, which may walk off or be hidden by another: false if it could not be tapped.
    bool Catch(const std::string& path);
    // Catches a thing that opens a window, and says whether the window came.
    bool Open(const std::string& path, const std::string& window);
    // One of a run of quick taps on the same button: false if the button does not take it.
    bool TapAgain(const std::string& path);
    // Sits through what the game shows by itself, reading the captain's lines, until the HUD is back.
    void Watch();

    Driver& driver;

private:
    // Lets that much time pass after the tap.
    bool TryTap(const std::string& path, double seconds);
};

}  // namespace Playtest::Bot
