#include "Game/Data/DataAsset.h"

#include <algorithm>

#include "Game/Data/ConfigData.h"
#include "Game/Data/Limits.h"
#include "Game/Data/Storage.h"

namespace Game {

using Engine::Range;
using Engine::Serializer;

namespace {

constexpr int kLastEggNeed = 3;
constexpr Range kTripStates{0, TripState::kBack};
constexpr Range kCycleSeconds{0.01, 1e6};
constexpr Range kLevels{0, 1e6};
constexpr Range kUnixSeconds{-1e12, 1e12};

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
    field("s_level", building.s_level, kLevels);
    field("m_level", building.m_level, kLevels);
    field("time", building.time, kCycleSeconds);
    field("collecttime", building.collecttime, kAmount);
    field("islandid", building.islandid);
    field("index", building.index);
    field("coin", building.coin);
    field("h_cost", building.h_cost);
    field("m_cost", building.m_cost);
}

static void Describe(Serializer& field, DataAsset::TinyMan& man) {
    field("id", man.id, {1, kLastTinyManId});
    field("type", man.type, {1, kFamilyCount});
    field("sex", man.sex);
    field("name", man.name);
    field("des", man.des);
    field("gold", man.gold, kLevels);
    field("heart", man.heart, kLevels);
    field("energy", man.energy, kAmount);
    field("exp", man.exp, {0, kMaxFriendship});
}

static void Describe(Serializer& field, DataAsset::TypeInsect& insect) {
    field("name", insect.name);
    field("level", insect.level, {0, kInsectMaxLevel});
    field("bone", insect.bone, {1, kLastSpecies});
    field("skin", insect.skin, {1, kInsectSkinCount});
    field("eggstate", insect.eggstate, {0, kLastEggNeed});
    field("rate", insect.rate, kAmount);
    field("time", insect.time, kAmount);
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
    field("result", trip.result);
    field("time", trip.time, kAmount);
    field("isshow", trip.isshow);
    field("total", trip.total, kCount);
}

static void Describe(Serializer& field, DataAsset::ShipDataB& trip) {
    field("state", trip.state, kTripStates);
    field("manid", trip.manid, kCount);
    field("total", trip.total, kAmount);
    field("time", trip.time, kAmount);
    field("gametime", trip.gametime, IndexOf(kTripIslandCount));
    field("rewardindex", trip.rewardindex, kCount);
    field("rewardtype", trip.rewardtype, {0, kLastBoxLevel});
    field("isshow", trip.isshow);
}

static void Describe(Serializer& field, DataAsset::TravelData& travel) {
    field("totaldistance", travel.totaldistance);
    field("maxdistance", travel.maxdistance);
    field("count", travel.count, kAmount);
}

static void Describe(Serializer& field, DataAsset::TypeOffline& offline) {
    field("time", offline.time, kAmount);
    field("maxtime", offline.maxtime, kCount);
}

static void Describe(Serializer& field, DataAsset::Achieve& achievement) {
    field("level", achievement.level, kCount);
    field("number", achievement.number, kCount);
}

static void Describe(Serializer& field, DataAsset::QuestType& quest) {
    field("id", quest.id, kCount);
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
    field("time", day.time, kAmount);
    field("type", day.type, {0, DayPhase::kNight});
}

static void Describe(Serializer& field, DataAsset& data) {
    field("Sguide", data.Sguide, {0, DataAsset::GuideState::end});
    field("setdata", data.setdata);
    field("LScenes", data.LScenes);
    field("LToyman", data.LToyman);
    field("LInsect", data.LInsect);
    field("CollectItem", data.CollectItem, kAmount);
    field("TinyManIndex", data.TinyManIndex, {0, kLastTinyManId});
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
    field("Diamond", data.Diamond, kAmount);
    field("DragonflyTime", data.DragonflyTime, kAmount);
    field("LadybirdTime", data.LadybirdTime, kAmount);
    field("ButterflyTime", data.ButterflyTime, kAmount);
    field("SpeedUpTime", data.SpeedUpTime, kAmount);
    field("DiamondAdTime", data.DiamondAdTime, kAmount);
    field("PartyTime", data.PartyTime, kAmount);
    field("GiftRate", data.GiftRate, kLevels);
    field("CollectRate", data.CollectRate, kLevels);
    field("LadyBird", data.LadyBird);
    field("FarmGuide", data.FarmGuide);
    field("OfflineStamp", data.OfflineStamp, kUnixSeconds);
    field("version", data.version, {DataAsset::kVersion, DataAsset::kVersion});
    field("Adreward", data.Adreward, kCount);
    field("OfflineTime", data.OfflineTime);
    field("AchieveLevel", data.AchieveLevel);
    field("Quest", data.Quest);
    field("MissonCount", data.MissonCount, kCount);
    field("RewardIndex", data.RewardIndex, {0, kBillboardStageCount});
    field("PetTools", data.PetTools);
    field("IslandList", data.IslandList);
    field("timesystem", data.timesystem);
    field("TinyManGuide", data.TinyManGuide);

    field("SaveStamp", data.SaveStamp, kSaveStamps);
}

namespace {

// A docked airship remembers its last traveller, which is person 0 before there is anybody.
bool HasTraveller(const DataAsset& data, TripState state, int manid) {
    return manid < std::ssize(data.LToyman) || (state == TripState::kDocked && manid == 0);
}

void Complete(DataAsset& data, const DataAsset& defaults) {
    FillUp(data.CollectItem, defaults.CollectItem);
    FillUp(data.AchieveLevel, defaults.AchieveLevel);
    FillUp(data.IslandList, defaults.IslandList);
    FillUp(data.LInsect, defaults.LInsect);  // opening the insect island shows the first egg
    if (data.TinyManIndex == 0) data.TinyManIndex = defaults.TinyManIndex;

    Require(data.CollectItem.size() == kCollectibleCount, "CollectItem is too long");
    Require(data.LScenes.size() <= kBuildingCount, "LScenes is too long");
    Require(data.LToyman.size() <= kMostWalkers, "LToyman is too long");
    Require(data.LInsect.size() <= kMostWalkers, "LInsect is too long");
    for (const int island : {1, 2}) {
        Require(std::ranges::count(data.LScenes, island, &DataAsset::Scenes::islandid) <= kBuildingsPerIsland,
                "LScenes has too many buildings on one island");
    }
    Require(std::ranges::count(data.LInsect, kUnusedSpecies, &DataAsset::TypeInsect::bone) == 0,
            "LInsect holds an unknown species");
    Require(HasTraveller(data, data.shipdata.state, data.shipdata.manid), "shipdata.manid is nobody");
    Require(HasTraveller(data, data.shipdataB.state, data.shipdataB.manid), "shipdataB.manid is nobody");
    for (int kind = 0; kind < kAchievementCount; ++kind) {
        Require(data.AchieveLevel.at(kind).level <= std::ssize(ConfigData::Instance().Achievelist.at(kind).reward),
                "AchieveLevel is past its last stage");
    }
}

DataAsset Load(const std::string& path) { return LoadSave(path, "DataAsset", Complete); }

}  // namespace

DataAsset& DataAsset::Instance() {
    return Live<DataAsset>::Get([] {
        const std::optional<std::string> path = PathToLoad(kFileName);
        return path ? Load(*path) : ReadAsset<DataAsset>("DataAsset");
    });
}

void DataAsset::LoadFromJSON(const std::string& path) { Live<DataAsset>::Set(Load(path)); }

void DataAsset::InitializeFromDefault(const DataAsset& settings) { Live<DataAsset>::Set(settings); }

bool DataAsset::SaveToJSON(const std::string& path) {
    version = kVersion;
    return WriteSave(path, ToJson());
}

std::string DataAsset::ToJson() const { return Serializer::ToJson(*this); }

}  // namespace Game
