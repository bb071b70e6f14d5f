// All that the bot does besides shopping. Each chore looks whether there is anything to do, does it, and leaves no
// window open.
#pragma once

#include <map>

#include "Play/Bot/Hands.h"

namespace Playtest::Bot {

// --- In town (TownChores.cpp).
// A building without a star works only when it is tapped.
void StartBuildings(Hands& hands);
void PickUpCollectibles(Hands& hands);
void JoinParty(Hands& hands);
// The ladybird's, and the bee's for the time away. The other visitors want an advertisement watched.
void TakeGifts(Hands& hands);
// Quests, achievements and the billboard.
void ClaimRewards(Hands& hands);

// Answers people's requests, and remembers how much each asked for, so as not to ask again in vain.
class Commissions {
public:
    void Answer(Hands& hands);

private:
    struct Memory {
        int amount = 1;
        double askedAt = -1e9;  // on the wall clock
    };
    std::map<int, Memory> people_;
};

// --- Out of town (OutingChores.cpp).
// Cares for eggs, and trains the first insect whenever it asks.
void TendInsects(Hands& hands);
void FillPiggyBank(Hands& hands);
// Moves the trip on by a step, and sets off on another while there are diamonds to spare.
void Travel(Hands& hands);

}  // namespace Playtest::Bot
