// Where a player who is short of diamonds is sent: the window that gives some for an advertisement.
#pragma once

#include "Framework/UI/UIManager.h"

namespace Game {

// What an advertisement pays, there and in the store.
inline constexpr int kAdDiamonds = 50;

inline void OfferDiamonds() { Framework::LoadAndSend(Framework::Win_AD, Framework::Msg_AdOpen); }

}  // namespace Game
