// Saving the game. The two files describe one moment, so they are written as a pair: both carry the save's stamp, and
// the pair before stays beside them, as NAME.previous, until the new pair is whole. A start reads the newest whole
// pair, and moves each file that it does not read, and that holds anything newer, to NAME.rejected-N before a save
// could write over it.
#pragma once

#include "Engine/Core/Event.h"

namespace Game {

// Writes DataAsset and CardsData to the persistent data folder. False, after a logged error, when either failed; the
// folder then still holds a whole pair, which the next start reads, and the game tries again at the next occasion.
bool SaveGame();

// Whether the last save failed. It is true from a failed save until one succeeds.
bool SaveFailing();
// Told when SaveFailing() changes.
Engine::Event<bool>& SaveTroubleChanged();

// Something changed that a save should hold within half a minute of play.
void MarkChanged();
// A spend or a grant: it is saved as soon as the player has let the game rest for a moment, and at the latest two
// seconds after it, however many follow.
void MarkSpentOrGranted();
// Saves when the marks ask for it. Called every frame of play with its seconds.
void SaveWhenDue(float seconds);

// While one lives, the currency messages tell of income, which is saved with the next half minute.
class IncomeScope {
public:
    IncomeScope();
    IncomeScope(const IncomeScope&) = delete;
    IncomeScope& operator=(const IncomeScope&) = delete;
    ~IncomeScope();
};

// Marks the changes that the currency messages to the HUD announce.
void WatchCurrencyMessages();

}  // namespace Game
