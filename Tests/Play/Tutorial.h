// Plays the intro and the tutorial as a newcomer would: reads the captain's lines, and taps wherever a hand points.
// It knows no control's path, so it only gets on while the hints are right. When it is stuck it throws Failure.
#pragma once

#include <string>

#include "Playtest/Driver.h"

namespace Playtest {

inline const std::string kChat = "UIRoot/Bottom/startchat(Clone)/bg";

// From wherever the game is, until the tutorial is at that step: "begin" (the intro is over), "step1" ... "end".
void PlayTutorial(Driver& driver, const std::string& step = "end");

// Waits for the line that is up or about to come, taps it away and returns its text.
std::string ReadLine(Driver& driver);

}  // namespace Playtest
