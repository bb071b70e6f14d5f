// The way into the chat overlay, for the world and the windows alike.
#pragma once

namespace Game {

// The captain's lines. The text of each is "Stu" and its number, but for the two on a save that the start had to mend
// or begin again, which are the HUD's notes.
namespace StoryLine {
enum : int {
    kIntroBegins = 15,
    kAskForPatch = 16,
    kFirstFlightOver = 17,
    kSecondFlightOver = 18,
    kAskForKnock = 19,
    kCanAnswers = 20,
    kIntroEnds = 21,
    kAirshipRepaired = 22,
    kPortalGlimpse = 50,
    kSecondIslandRises = 51,
    kAirshipNeedsRepair = 52,
    kInsectIslandFound = 53,
    kSecondIslandFound = 57,
    kSaveMended = 90,
    kSaveLost = 91,
    kSaveWentBack = 92,
};
}

// Each opens the overlay; a line that comes while another is up waits for its turn.
void ShowStoryLine(int line);
// By the person's table id.
void ShowBirthLine(int person);

}  // namespace Game
