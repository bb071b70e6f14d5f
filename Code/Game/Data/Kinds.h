// The numbered kinds and states that the saves, the tables and the messages share. The values are stored: keep them.
#pragma once

namespace Game {

// Indexes DataAsset::AchieveLevel and ConfigData::Achievelist.
enum class AchievementKind {
    kWorkerUpgrade = 0,
    kStarUpgrade = 1,
    kRecruit = 2,
    kDragonflyAd = 3,
    kButterflyAd = 4,
    kCollectible = 5,
    kCommission = 6,
    kTrip = 7,
};

// The `Type` of a quest's row.
enum class QuestKind {
    kFirstBuilding = 0,
    kFirstWorkerUpgrade = 1,
    kRecruit = 2,
    kHeartTap = 3,
    kDragonflyAd = 4,
    kButterflyAd = 5,
    kCollectible = 6,
    kCommission = 7,
};

enum class TripState { kDocked = 0, kTravelling = 1, kBack = 2 };

enum class TripStep { kNone = 0, kChoosing = 1, kEvent = 2 };

// What DataAsset::RewardIndex unlocks next. They convert to int, because the index counts on past the last of them.
namespace UnlockStage {
enum : int { kAirship = 0, kInsectIsland = 1, kSecondIsland = 2, kScenery = 3 };
}

enum class DayPhase { kDay = 0, kNight = 1 };

enum class Language { kNotChosen = 0, kEnglish = 1, kKorean = 2, kChineseTraditional = 3, kChineseSimplified = 4 };

// How an airship model is bought.
enum class ShipPayment { kCoins = 1, kDiamonds = 2, kPack = 3 };

enum class RoomItemState { kNotFound = 0, kFound = 1, kPlaced = 2 };

// The slots of CardsData::ispaid. The five diamond packs follow one another.
namespace PaidSlot {
enum : int { kPackage1 = 0, kPackage3 = 1, kPackage4 = 2, kPackage5 = 3, kFirstDiamondPack = 4, kCount = 9 };
}

}  // namespace Game
