// What the bot spends its coins and hearts on.
#pragma once

#include "Play/Bot/Hands.h"

namespace Playtest::Bot {

// Buys what is worth buying now, and says whether there was anything. It saves up for the next building or island,
// and meanwhile takes every star, and each worker level or person that brings that goal nearer or costs next to
// nothing.
bool Shop(Hands& hands);

// Whether the coins or hearts suffice for anything at all, worth buying or not.
bool CanAffordSomething();

}  // namespace Playtest::Bot
