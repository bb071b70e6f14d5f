// The five families: their texts, and the bonus that each new member brings.
#pragma once

#include <string>

namespace Game {

// `type` is a person's family, from 1.
const char* FamilyNameKey(int type);
// How full the family's bar is, and what its members add up to.
float FamilyFill(int type, int members);
std::string FamilyBonusText(int type, int members);

// Raises the family's rate in the save, for one new member.
void FamilyReward(int type);

}  // namespace Game
