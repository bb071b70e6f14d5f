// Plays the intro and the tutorial as a newcomer would: reads the captain's lines, and taps wherever a hand points.
// It knows no control's path, so it only gets on while the hints are right. When it is stuck it throws Failure.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Playtest/Driver.h"

namespace Playtest {

inline const std::string kChat = "UIRoot/Bottom/startchat(Clone)/bg";

// From wherever the game is, until the tutorial is at that step: "begin" (the intro is over), "step1" ... "end".
// `beforeTap` looks at the screen before each tap on what a hand points at.
void PlayTutorial(Driver& driver, const std::string& step = "end", const std::function<void()>& beforeTap = {});

// One line for each text on screen that a hand, or the ring it taps with, lies over at some point of its movement; the
// captain's own advice beside a hand is not counted.
std::vector<std::string> TextsUnderHands();

// Waits for the line that is up or about to come, taps it away and returns its text.
std::string ReadLine(Driver& driver);

}  // namespace Playtest
