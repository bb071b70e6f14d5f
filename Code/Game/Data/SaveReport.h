// What loading the saves had to mend, for the first screen to tell the player.
#pragma once

namespace Game {

struct SaveReport {
    bool repaired = false;   // fields of a save that could not be used took their defaults; the rest was kept
    bool restarted = false;  // a save could not be read at all, and a new game began
    bool wentBack = false;   // the last save was missing or damaged, and the game goes on from the one before it
};

// This run's report. The saves fill it in when they are first used.
SaveReport& LoadedSaves();

// True once both saves are in use and may be written: none was left unread, or refused as newer.
bool SavesCanBeKept();

}  // namespace Game
