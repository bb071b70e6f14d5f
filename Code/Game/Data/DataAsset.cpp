/*
 * Reads, repairs and writes the player's progress. The Describe overloads name each field's key
 * and, for many numbers, the range it may have; they serve reading and writing alike. Loading a
 * save goes through LoadSave, which is given CheckGameVersion to judge the format and Complete to
 * mend what a single field's range cannot show, such as list lengths and indexes into other lists.
 * Without a save the new game's asset is read instead. The result becomes the live instance, which
 * SaveToJSON later turns back into text.
 */
#include "Game/Data/DataAsset.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "Game/Data/ConfigData.h"
#include "Game/Data/InsectFacts.h"
#include "Game/Data/Limits.h"
#include "Game/Data/Storage.h"

namespace Game {

using Engine::Range;
using Engine::Serializer;

namespace {

// EggAnimation has names for the needs 0 to 3 and throws beyond them, so a larger eggstate must
// not get through.
constexpr int kLastEggNeed = 3;
constexpr Range kTripStates{0, TripState::kBack};
// The lower end is above 0, so that no building has a production cycle without length.
constexpr Range kCycleSeconds{0.01, 1e6};
constexpr Range kLevels{0, 1e6};
// The first island, the second and the insect island.
constexpr Range kIslands{1, 3};
// A rate that only ever grows from 1.
constexpr Range kRates{1, 1e6};
constexpr Range kDistance = Range::AtLeast(0);
constexpr Range kFlag{0, 1};
constexpr Range kUnixSeconds{-1e12, 1e12};
// Far longer than any wait of the game, and short enough that time away can be taken from it.
constexpr double kMostSeconds = 366 * 24 * 3600;
constexpr Range kCountdown{0, kMostSeconds};
// The cap of offline minutes grows by an hour or three with a purchase.
constexpr Range kOfflineMinutes{0, 1e6};

// Every person and every insect takes a cell of a walk grid.
constexpr std::size_t kMostWalkers = 100;

}  // namespace

static void Describe(Serializer& field, DataAsset::SetData& settings) {
    field("musicon", settings.musicon);
    field("soundon", settings.soundon);
    field("language", settings.language, {0, Language::kChineseSimplified});
}

static void Describe(Serializer& field, DataAsset::Scenes& building) {
    field("name", building.name);
    field("wname", building.wname);
    // Stars count from 0, while a worker begins at level 1.
    field("s_level", building.s_level, kLevels);
    field("m_level", building.m_level, {1, 1e6});
    field("time", building.time, kCycleSeconds);
    field("collecttime", building.collecttime, kCountdown);
    field("islandid", building.islandid, kIslands);
    field("index", building.index, kCount);
    field("coin", building.coin);
    field("h_cost", building.h_cost);
    field("m_cost", building.m_cost);
}

static void Describe(Serializer& field, DataAsset::TinyMan& man) {
    field("id", man.id, {1, kLastTinyManId});
    field("type", man.type, {1, kFamilyCount});
    field("sex", man.sex, kFlag);
    field("name", man.name);
    field("des", man.des);
    field("gold", man.gold, kLevels);
    field("heart", man.heart, kLevels);
    field("energy", man.energy, kCount);
    field("exp", man.exp, {0, kMaxFriendship});
}

static void Describe(Serializer& field, DataAsset::TypeInsect& insect) {
    field("name", insect.name);
    field("level", insect.level, {0, kInsectMaxLevel});
    field("bone", insect.bone, {1, kLastSpecies});
    field("skin", insect.skin, {1, kInsectSkinCount});
    // One range serves both meanings of the field: an egg's tool, 0 to 3, and an insect's 0 or 1.
    field("eggstate", insect.eggstate, {0, kLastEggNeed});
    // A countdown of whole seconds, which ends below 0 when it began with a fraction.
    field("rate", insect.rate, {-1, kMostSeconds});
    field("time", insect.time, {0, Insects::kFullProgress});
    field("x", insect.x, IndexOf(kGridWidth));
    field("y", insect.y, IndexOf(kGridHeight));
    field("isremaining", insect.isremaining);
}

static void Describe(Serializer& field, DataAsset::ShipData& trip) {
    field("state", trip.state, kTripStates);
    field("manid", trip.manid, kCount);
    field("islandid", trip.islandid, IndexOf(kTripIslandCount));
    field("step", trip.step, {0, TripStep::kEvent});
    field("rewardtype", trip.rewardtype, {0, kLastBoxLevel});
    field("rewardindex", trip.rewardindex, kCount);
    field("eventid1", trip.eventid1, {0, kTripEventCount});
    field("eventid2", trip.eventid2, {0, kTripEventCount});
    field("eventid", trip.eventid, {0, kTripEventCount});
    field("result", trip.result, kFlag);
    field("time", trip.time, kCountdown);
    field("isshow", trip.isshow);
    // Saves from before this field was kept lack the key, so it is read as an added one, and 0
    // stands for an unknown length.
    field.Added("total", trip.total, kCountdown);
}

static void Describe(Serializer& field, DataAsset::ShipDataB& trip) {
    field("state", trip.state, kTripStates);
    field("manid", trip.manid, kCount);
    field("total", trip.total, kCount);
    field("time", trip.time, kCount);
    // The field holds the destination island, so its range is that of an island index and not of a
    // time.
    field("gametime", trip.gametime, IndexOf(kTripIslandCount));
    field("rewardindex", trip.rewardindex, kCount);
    field("rewardtype", trip.rewardtype, {0, kLastBoxLevel});
    field("isshow", trip.isshow);
}

static void Describe(Serializer& field, DataAsset::TravelData& travel) {
    field("totaldistance", travel.totaldistance, kDistance);
    field("maxdistance", travel.maxdistance, kDistance);
    field("count", travel.count, kCount);
}

static void Describe(Serializer& field, DataAsset::TypeOffline& offline) {
    field("time", offline.time, kOfflineMinutes);
    field("maxtime", offline.maxtime, kOfflineMinutes);
}

static void Describe(Serializer& field, DataAsset::Achieve& achievement) {
    field("level", achievement.level, kCount);
    field("number", achievement.number, kCount);
}

static void Describe(Serializer& field, DataAsset::QuestType& quest) {
    // The upper end still fits an int. It is not tied to the length of the Quest table, because an
    // id one past the last row is valid and means that all quests are done.
    field("id", quest.id, {1, 2e9});
    field("number", quest.number, kCount);
}

static void Describe(Serializer& field, DataAsset::PetDictionary& tools) {
    field("m_keys", tools.m_keys);
    field("m_values", tools.m_values);
}

static void Describe(Serializer& field, DataAsset::IslandData& island) {
    field("name", island.name);
    field("des", island.des);
    field("egg", island.egg, {0, kEggsPerIsland});
    field("story", island.story, {0, kPostcardsPerIsland});
    field("special", island.special, kCount);
}

static void Describe(Serializer& field, DataAsset::TimeSystem& day) {
    field("time", day.time, kCount);
    field("type", day.type, {0, DayPhase::kNight});
}

static void Describe(Serializer& field, DataAsset& data) {
    field("Sguide", data.Sguide, {0, DataAsset::GuideState::end});
    field("setdata", data.setdata);
    field("LScenes", data.LScenes);
    field("LToyman", data.LToyman);
    field("LInsect", data.LInsect);
    field("CollectItem", data.CollectItem, kCount);
    field("TinyManIndex", data.TinyManIndex, {1, kLastTinyManId});
    field("Coin", data.Coin);
    field("SecCoin", data.SecCoin);
    field("Population", data.Population, kCount);
    field("Heart", data.Heart);
    field("eHeart", data.eHeart);
    field("hCost", data.hCost);
    field("newclick", data.newclick);
    field("shipdata", data.shipdata);
    field("shipdataB", data.shipdataB);
    field("traveldata", data.traveldata);
    field("Diamond", data.Diamond, kCount);
    field("DragonflyTime", data.DragonflyTime, kCountdown);
    field("LadybirdTime", data.LadybirdTime, kCountdown);
    field("ButterflyTime", data.ButterflyTime, kCountdown);
    field("SpeedUpTime", data.SpeedUpTime, kCountdown);
    field("DiamondAdTime", data.DiamondAdTime, kCountdown);
    field("PartyTime", data.PartyTime, kCountdown);
    field("GiftRate", data.GiftRate, kRates);
    field("CollectRate", data.CollectRate, kRates);
    field("LadyBird", data.LadyBird);
    field("FarmGuide", data.FarmGuide);
    field("OfflineStamp", data.OfflineStamp, kUnixSeconds);
    // Both ends are the current version, so no other number is accepted here. CheckGameVersion
    // gives files of another version their own errors.
    field("version", data.version, {DataAsset::kVersion, DataAsset::kVersion});
    field("Adreward", data.Adreward, {0, kAdsPerBonus});
    field("OfflineTime", data.OfflineTime);
    field("AchieveLevel", data.AchieveLevel);
    field("Quest", data.Quest);
    field("MissonCount", data.MissonCount, kCount);
    field("RewardIndex", data.RewardIndex, {0, kBillboardStageCount});
    field("PetTools", data.PetTools);
    field("IslandList", data.IslandList);
    field("timesystem", data.timesystem);
    field("TinyManGuide", data.TinyManGuide, kFlag);

    // Added later without a new version number, so a save of the same version may lack it; 0 then
    // means that it had no stamp.
    field.Added("SaveStamp", data.SaveStamp, kSaveStamps);
}

namespace {

// A docked airship remembers its last traveller, which is person 0 before there is anybody.
bool HasTraveller(const DataAsset& data, TripState state, int manid) {
    // With nobody in LToyman, person 0 passes while the airship is docked and fails once it is
    // travelling or back. std::ssize is signed, so the comparison with an int needs no conversion.
    return manid < std::ssize(data.LToyman) || (state == TripState::kDocked && manid == 0);
}

// Mends what depends on more than one field or on the new game's values. The order matters: lists
// are filled up and cut to length first, because the later steps index them or count their
// entries. Each failed Check is followed by its own repair, so that game code can use the stored
// indexes directly.
void Complete(DataAsset& data, const DataAsset& defaults, Serializer::Repairs& repairs) {
    FillUp(data.CollectItem, defaults.CollectItem);
    // The loop over the achievements at the end uses at() for every kind and would throw on a list
    // that is too short.
    FillUp(data.AchieveLevel, defaults.AchieveLevel);
    FillUp(data.IslandList, defaults.IslandList);
    FillUp(data.LInsect, defaults.LInsect);  // opening the insect island shows the first egg

    CutTo(data.CollectItem, kCollectibleCount, "CollectItem is too long", repairs);
    CutTo(data.LScenes, kBuildingCount, "LScenes is too long", repairs);
    // Must come before the traveller checks and the count of people, since a manid of 100 or more
    // points at nobody after the cut.
    CutTo(data.LToyman, kMostWalkers, "LToyman is too long", repairs);
    CutTo(data.LInsect, kMostWalkers, "LInsect is too long", repairs);
    // A building beyond the room of its island is one too many.
    std::map<int, int> onIsland;
    // Counts while it tests, so its answer depends on the buildings seen before: the first four of
    // an island pass and the fifth does not. The insect island is not counted. The map is captured
    // by reference, so copies of the lambda made by an algorithm share one count.
    const auto crowded = [&onIsland](const DataAsset::Scenes& building) {
        return (building.islandid == 1 || building.islandid == 2) &&
               ++onIsland[building.islandid] > kBuildingsPerIsland;
    };
    if (!Check(std::ranges::none_of(data.LScenes, crowded), "LScenes has too many buildings on one island", repairs)) {
        // The check above leaves its counts behind. With five buildings on island 1 the count
        // stands at 5, so a second pass without this reset would start at 6 and erase all five
        // instead of the last one.
        onIsland.clear();
        std::erase_if(data.LScenes, crowded);
    }
    // The unused species 13 lies inside the range 1 to 14 that is allowed for bone, so it has to
    // be looked for separately.
    if (!Check(std::ranges::count(data.LInsect, kUnusedSpecies, &DataAsset::TypeInsect::bone) == 0,
               "LInsect holds an unknown species", repairs)) {
        std::erase_if(data.LInsect, [](const DataAsset::TypeInsect& insect) { return insect.bone == kUnusedSpecies; });
    }
    if (!Check(HasTraveller(data, data.shipdata.state, data.shipdata.manid), "shipdata.manid is nobody", repairs)) {
        // The whole trip goes back to the new game's, because its state, time and reward belong to
        // a traveller who does not exist.
        data.shipdata = defaults.shipdata;
    }
    if (!Check(HasTraveller(data, data.shipdataB.state, data.shipdataB.manid), "shipdataB.manid is nobody", repairs)) {
        data.shipdataB = defaults.shipdataB;
    }
    if (!Check(data.OfflineTime.time <= data.OfflineTime.maxtime, "OfflineTime.time is above its cap", repairs)) {
        data.OfflineTime.time = data.OfflineTime.maxtime;
    }
    // Everybody in the list has been counted once.
    const auto people = static_cast<float>(data.LToyman.size());
    // The list is the authority and the number follows it. At 100 people at most, the float holds
    // the count exactly.
    if (!Check(data.Population == people, "Population is not the number of people", repairs)) data.Population = people;
    // What a tap gives and what is paid only ever grow; at nothing they would stay there.
    for (const auto& [amount, name] : {std::pair{&DataAsset::eHeart, "eHeart is nothing"},
                                       {&DataAsset::hCost, "hCost is nothing"},
                                       {&DataAsset::newclick, "newclick is nothing"}}) {
        // The pointer to member lets one check serve all three amounts and replace only the one
        // that is zero.
        if (!Check(data.*amount != CoinType{}, name, repairs)) data.*amount = defaults.*amount;
    }
    for (int kind = 0; kind < kAchievementCount; ++kind) {
        // A reference, so the correction below changes the save itself. The level counts claimed
        // stages and may equal the number of rewards: with five rewards 5 means all are claimed,
        // and 6 is lowered to 5.
        int& level = data.AchieveLevel.at(kind).level;
        const int last = static_cast<int>(std::ssize(ConfigData::Instance().Achievelist.at(kind).reward));
        if (!Check(level <= last, "AchieveLevel is past its last stage", repairs)) level = last;
    }
}

DataAsset Load(const std::string& path) { return LoadSave(path, "DataAsset", Complete, CheckGameVersion); }

}  // namespace

// A file of another version is another format: an older one cannot be read as this one, and a newer one is not
// this game's to change.
void CheckGameVersion(const Engine::Value& json) {
    const Engine::Value* version = json.Find("version");
    // A missing or non-numeric version is no reason to refuse the file here; it is left to the
    // reading of the field.
    if (!version || !version->IsNumber()) return;
    // Compared as a double, so a fraction is not cut off: 4.5 counts as newer than 4. A newer file
    // has its own exception type, which lets it be told apart from a damaged one.
    if (version->AsDouble() > DataAsset::kVersion) {
        throw NewerSave(fmt::format("was written by a newer version of the game (version {})", version->Dump()));
    }
    Require(version->AsDouble() == DataAsset::kVersion, "its version is older than any this game reads");
}

DataAsset& DataAsset::Instance() {
    return Live<DataAsset>::Get([] {
        // No path means there is no save to load, and a new game starts from the asset.
        const std::optional<std::string> path = PathToLoad(kFileName);
        return path ? Load(*path) : ReadAsset<DataAsset>("DataAsset");
    });
}

// Load finishes before Set is called, so when it throws, the live instance keeps its content.
void DataAsset::LoadFromJSON(const std::string& path) { Live<DataAsset>::Set(Load(path)); }

void DataAsset::InitializeFromDefault(const DataAsset& settings) { Live<DataAsset>::Set(settings); }

bool DataAsset::SaveToJSON(const std::string& path) {
    // Set before ToJson runs, because the text is made from this very object and CheckGameVersion
    // will compare the number at the next start.
    version = kVersion;
    return WriteSave(path, ToJson());
}

std::string DataAsset::ToJson() const { return Serializer::ToJson(*this); }

}  // namespace Game
