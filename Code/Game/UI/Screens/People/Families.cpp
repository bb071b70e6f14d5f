/*
 * Holds one table row per family and works out names, bar fill, bonus text and the reward from a
 * type counted from 1. A row is found at `type - 1`, so the table must keep the order of
 * FamilyType. The text functions throw on a type outside 1 to 5, while FamilyReward ignores it.
 */
#include "Game/UI/Screens/People/Families.h"

#include <array>

#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/LangManager.h"

namespace Game {
namespace {

enum FamilyType { kGifts = 1, kCollectibles, kIncome, kHearts, kTimeAway };

struct Family {
    const char *nameKey, *bonusKey;
    float fullAt;  // members
};
constexpr std::array<Family, kFamilyCount> kFamilies{
    {{"UI35", "UI43", 9}, {"UI36", "UI44", 7}, {"UI37", "UI45", 7}, {"UI38", "UI46", 7}, {"UI256", "UI255", 7}}};

// A member's bonus: percent, or minutes.
constexpr int kBonus = 10;
constexpr float kBonusShare = kBonus / 100.0f;

}  // namespace

const char* FamilyNameKey(int type) { return kFamilies.at(type - 1).nameKey; }

// Three members of type 1 fill 3 / 9 of the bar. Beyond `fullAt` the result exceeds 1.
float FamilyFill(int type, int members) { return static_cast<float>(members) / kFamilies.at(type - 1).fullAt; }

std::string FamilyBonusText(int type, int members) {
    LangManager& texts = LangManager::Inst();
    // Three members read as 30, followed by a percent sign or, for kTimeAway, the text for its
    // unit.
    return texts.GetText(kFamilies.at(type - 1).bonusKey) + std::to_string(members * kBonus) +
           (type == kTimeAway ? texts.GetText("UI55") : "%");
}

void FamilyReward(int type) {
    DataAsset& data = DataAsset::Instance();
    // Called once per new member. The rates grow by 0.1 each time, but eHeart is multiplied: two
    // members make it 1.1 * 1.1 = 1.21 times as large.
    switch (type) {
        case kGifts: data.GiftRate += kBonusShare; break;
        case kCollectibles: data.CollectRate += kBonusShare; break;
        case kIncome: GameManager::Inst().RaiseIncome(1 + kBonusShare); break;
        case kHearts: data.eHeart = GameManager::Mul(data.eHeart, 1 + kBonusShare); break;
        case kTimeAway: data.OfflineTime.maxtime += kBonus; break;
    }
}

}  // namespace Game
