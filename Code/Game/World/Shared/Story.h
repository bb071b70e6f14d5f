// The way into the chat overlay, for the world and the windows alike.
#pragma once

namespace Game {

// Opens the overlay with the story's line of that number.
void ShowStoryLine(int line);

}  // namespace Game
