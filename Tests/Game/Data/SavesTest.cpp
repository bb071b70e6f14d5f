#include "Game/Data/Saves.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <random>

#include "Game/Data/CardsData.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/Data/SaveReport.h"
#include "Game/PackageTest.h"

namespace Game {
namespace {

using Engine::Value;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kGame = "Game-data.json";
const std::string kCards = "Card-data.json";

// Every key of the file, in its order, with values that differ from the defaults and from their neighbours.
constexpr const char* kFullGame = R"({
"Sguide": 10, "setdata": {"musicon": true, "soundon": false, "language": 3},
"LScenes": [{"name": "B", "wname": "W", "s_level": 2, "m_level": 7, "time": 2.5, "collecttime": 41, "islandid": 1,
  "index": 9, "coin": {"number": 1.1, "level": 2}, "h_cost": {"number": 150, "level": 1},
  "m_cost": {"number": 999.99994, "level": 30}}],
"LToyman": [{"id": 5, "type": 2, "sex": 1, "name": "n", "des": "d", "gold": 1.3, "heart": 1.15, "energy": 80, "exp": 4},
  {"id": 54, "type": 5, "sex": 0, "name": "m", "des": "e", "gold": 1.2, "heart": 1.05, "energy": 0.5, "exp": 15}],
"LInsect": [{"name": "Pna9", "level": 4, "bone": 14, "skin": 2, "eggstate": 1, "rate": -0.5, "time": 35, "x": 20,
  "y": 8, "isremaining": true}],
"CollectItem": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12], "TinyManIndex": 17,
"Coin": {"number": 12.345678, "level": 3}, "SecCoin": {"number": 0.1, "level": 0}, "Population": 2,
"Heart": {"number": 3, "level": 1}, "eHeart": {"number": 4, "level": 2}, "hCost": {"number": 5, "level": 3},
"newclick": {"number": 6, "level": 4},
"shipdata": {"state": 2, "manid": 1, "islandid": 4, "step": 1, "rewardtype": 3, "rewardindex": 11, "eventid1": 5,
  "eventid2": 8, "eventid": 7, "result": 1, "time": 99, "isshow": true, "total": 120},
"shipdataB": {"state": 2, "manid": 1, "total": 60, "time": 30, "gametime": 4, "rewardindex": 9, "rewardtype": 3,
  "isshow": true},
"traveldata": {"totaldistance": 1.5, "maxdistance": 0.7, "count": 3}, "Diamond": 85,
"DragonflyTime": 21, "LadybirdTime": 22, "ButterflyTime": 23, "SpeedUpTime": 24, "DiamondAdTime": 25, "PartyTime": 180,
"GiftRate": 1.1, "CollectRate": 1.2, "LadyBird": true, "FarmGuide": false, "OfflineStamp": 5000000001, "version": 4,
"Adreward": 6, "OfflineTime": {"time": 13, "maxtime": 180},
"AchieveLevel": [{"level": 1, "number": 10}, {"level": 2, "number": 11}, {"level": 3, "number": 12},
  {"level": 4, "number": 13}, {"level": 5, "number": 14}, {"level": 0, "number": 15}, {"level": 1, "number": 16},
  {"level": 2, "number": 17}],
"Quest": {"id": 31, "number": 2}, "MissonCount": 19, "RewardIndex": 8, "PetTools": {"m_keys": [1], "m_values": [2]},
"IslandList": [{"name": "a", "des": "b", "egg": 8, "story": 10, "special": 3}],
"timesystem": {"time": 29, "type": 1}, "TinyManGuide": 1})";

constexpr const char* kFullCards = R"({
"Piggydata": {"Level": 3, "Max": 40, "Current": 12, "gold": {"number": 7.7, "level": 5}},
"Coindata": {"Max": 30, "Current": 4}, "goldtoken": 3, "hearttoken": 5, "ispaid": [true, false, true],
"shiplist": [{"type": 3, "spine": 4, "skin": 2, "level": 6, "price": 9, "name": "s", "des": "t", "unlocked": true}],
"RoomItemList": [2, 1, 0, 1],
"cardlist1": [{"id": 1, "islocked": false, "unread": true}], "cardlist2": [{"id": 2, "islocked": true, "unread": false}],
"cardlist3": [{"id": 3, "islocked": false, "unread": true}], "cardlist4": [{"id": 4, "islocked": true, "unread": false}],
"cardlist5": [{"id": 5, "islocked": false, "unread": true}], "cardlist6": [{"id": 6, "islocked": true, "unread": false}],
"ShipIndex": 4})";

Value Json(const std::string& text) { return Value::Parse(text).value(); }

// `full` with the members of `patch` put in, record into record. A null member takes the key out.
std::string Spoil(const std::string& full, const std::string& patch) {
    const std::function<void(Value&, const Value&)> merge = [&merge](Value& into, const Value& from) {
        for (const auto& [key, value] : from.Members()) {
            Value* old = into.Find(key);
            if (value.IsNull()) {
                into.Erase(key);
            } else if (old && old->IsMap() && value.IsMap()) {
                merge(*old, value);
            } else {
                into.Set(key, value);
            }
        }
    };
    Value spoiled = Json(full);
    merge(spoiled, Json(patch));
    return spoiled.Dump();
}
std::string SpoilGame(const std::string& patch) { return Spoil(kFullGame, patch); }
std::string SpoilCards(const std::string& patch) { return Spoil(kFullCards, patch); }

class SavesTest : public PackageTest {
protected:
    void StartWith(const std::string& file, const std::string& text) {
        Put(file, text);
        Restart();
        DataAsset::Instance();
        CardsData::Instance();
    }

    static std::string Live(const std::string& file) {
        return file == kGame ? DataAsset::Instance().ToJson() : CardsData::Instance().ToJson();
    }
};

TEST_F(SavesTest, ANewGameStartsFromTheDefaultsAndWritesNothingUntilItSaves) {
    DataAsset& data = DataAsset::Instance();
    EXPECT_EQ(data.Coin, (CoinType{10, 0}));
    EXPECT_TRUE(data.setdata.musicon);
    EXPECT_EQ(std::ssize(data.IslandList), kTripIslandCount);
    EXPECT_EQ(std::ssize(CardsData::Instance().RoomItemList), kTripIslandCount * kRoomItemsPerIsland);
    EXPECT_EQ(std::ssize(CardsData::Instance().ispaid), PaidSlot::kCount);
    EXPECT_TRUE(std::filesystem::is_empty(platform.dataFolder));

    data.Diamond = 77;
    CardsData::Instance().Postcards(1).at(9).islocked = false;
    ASSERT_TRUE(SaveGame());
    EXPECT_THAT(lines, testing::Contains("Saving game settings to " + PathOf(kCards)));
    Restart();
    EXPECT_EQ(DataAsset::Instance().Diamond, 77);
    EXPECT_FALSE(CardsData::Instance().cardlist2.at(9).islocked);
}

TEST_F(SavesTest, BothFilesComeBackWithTheSameKeysOrderAndValues) {
    for (const auto& [file, text] : {std::pair{kGame, kFullGame}, {kCards, kFullCards}}) {
        // The other file, of another save, would make this one look like half of a save cut short.
        std::filesystem::remove_all(platform.dataFolder);
        std::filesystem::create_directory(platform.dataFolder);
        StartWith(file, text);
        ASSERT_TRUE(SaveGame());
        Value written = Json(TextOf(file));
        written.Erase("SaveStamp");
        const Value given = Json(text);
        // Short lists have been filled up.
        for (auto& [key, value] : written.Members()) value.Items().resize(given[key].Items().size());
        EXPECT_TRUE(written == given) << written.Dump();
    }
}

TEST_F(SavesTest, FloatsComeBackBitForBit) {
    std::mt19937 random(1);
    std::vector<float> floats{std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                              7.038531e-26f};
    while (floats.size() < 200)
        floats.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random() % 0x7f800000)));
    for (const float number : floats) {
        DataAsset::Instance().traveldata.maxdistance = number;
        Put(kGame, Live(kGame));
        DataAsset::LoadFromJSON(PathOf(kGame));
        EXPECT_EQ(DataAsset::Instance().traveldata.maxdistance, number);
    }
}

// Saves of this version from before the trip event's length and the save's stamp were kept lack those keys.
TEST_F(SavesTest, WhatOlderSavesLackAndShortListsAreFilledInFromANewGame) {
    Value game = Json(kFullGame);
    game.Find("shipdata")->Erase("total");
    Value cards = Json(kFullCards);
    cards.Set("cardlist2", Json(R"([{"id": 0, "islocked": false, "unread": true}])"));
    Put(kCards, cards.Dump());
    StartWith(kGame, game.Dump());

    const DataAsset& data = DataAsset::Instance();
    EXPECT_EQ(data.shipdata.total, 0);
    EXPECT_EQ(data.SaveStamp, 0);
    EXPECT_EQ(data.shipdata.time, 99);
    EXPECT_EQ(std::ssize(data.IslandList), kTripIslandCount);
    EXPECT_EQ(data.IslandList[1].name, "TripIsland1");
    const CardsData& loaded = CardsData::Instance();
    ASSERT_EQ(std::ssize(loaded.cardlist2), kPostcardsPerIsland);
    EXPECT_FALSE(loaded.cardlist2[0].islocked);
    EXPECT_TRUE(loaded.cardlist2[1].islocked && loaded.cardlist2[1].unread);
    EXPECT_EQ(std::ssize(loaded.ispaid), PaidSlot::kCount);
    EXPECT_FALSE(LoadedSaves().repaired || LoadedSaves().restarted);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// How a damaged save comes out: mended in place, begun afresh, or refused as one of a newer game.
enum class Outcome { kMended, kRestarted, kNewer };

struct DamagedSave {
    std::string file;
    std::string text;
    Outcome outcome;
    std::string named;  // in the log line
    std::function<void(const DataAsset&, const CardsData&)> check = [](const DataAsset&, const CardsData&) {};
};

TEST_F(SavesTest, ADamagedSaveKeepsAllButWhatIsDamagedAndLeavesTheOtherFile) {
    const std::string buildings = [] {
        std::string list = R"({"LScenes": [)";
        for (int i = 0; i <= kBuildingCount; ++i) {
            list += R"({"name": "B", "wname": "W", "s_level": 2, "m_level": 7, "time": 2, "collecttime": 41,
                       "islandid": 3, "index": 0, "coin": {"number": 1, "level": 2}, "h_cost": {"number": 150,
                       "level": 1}, "m_cost": {"number": 9, "level": 3}},)";
        }
        list.back() = ']';
        return SpoilGame(list + "}");
    }();
    const std::vector<DamagedSave> cases{
        {kGame, SpoilGame(R"({"LToyman": [{"id": 5, "name": "n"}]})"), Outcome::kMended, "LToyman[0].type",
         [](const DataAsset& data, const CardsData&) {
             ASSERT_EQ(data.LToyman.size(), 1u);
             EXPECT_EQ(data.LToyman[0].type, 1);
             EXPECT_EQ(data.LToyman[0].name, "n");
             EXPECT_EQ(data.Population, 1);
             EXPECT_EQ(data.Diamond, 85);
         }},
        {kGame, SpoilGame(R"({"Diamond": "7", "Heart": {"number": 3, "level": 1}})"), Outcome::kMended, "Diamond",
         [](const DataAsset& data, const CardsData&) {
             EXPECT_EQ(data.Diamond, 20);
             EXPECT_EQ(data.Heart, (CoinType{3, 1}));
         }},
        {kGame, SpoilGame(R"({"setdata": 5, "LToyman": {}})"), Outcome::kMended, "setdata",
         [](const DataAsset& data, const CardsData&) {
             EXPECT_TRUE(data.setdata.musicon);
             EXPECT_TRUE(data.LToyman.empty());
             EXPECT_EQ(data.Diamond, 85);
         }},
        {kGame, SpoilGame(R"({"Diamond": 1.5, "CollectItem": [3, null, -4]})"), Outcome::kMended, "Diamond",
         [](const DataAsset& data, const CardsData&) {
             EXPECT_EQ(data.Diamond, 2);
             EXPECT_THAT(data.CollectItem, ElementsAre(3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
         }},
        {kGame, SpoilGame(R"({"setdata": {"language": 5, "musicon": false}, "RewardIndex": 9})"), Outcome::kMended,
         "setdata.language",
         [](const DataAsset& data, const CardsData&) {
             EXPECT_EQ(data.setdata.language, Language::kChineseSimplified);
             EXPECT_FALSE(data.setdata.musicon);
             EXPECT_EQ(data.RewardIndex, kBillboardStageCount);
         }},
        {kGame, SpoilGame(R"({"DiamondAdTime": -2000000000, "OfflineTime": {"time": -2000000000, "maxtime": 2000000000},
                              "Diamond": -2000000000, "Coin": {"number": 1e60, "level": -1}})"),
         Outcome::kMended, "DiamondAdTime",
         [](const DataAsset& data, const CardsData&) {
             EXPECT_EQ(data.DiamondAdTime, 0);
             EXPECT_EQ(data.OfflineTime.time, 0);
             EXPECT_LE(data.OfflineTime.maxtime, 1'000'000);
             EXPECT_EQ(data.Diamond, 0);
             EXPECT_GT(data.Coin.level, 0);
         }},
        {kGame, buildings, Outcome::kMended, "LScenes is too long",
         [](const DataAsset& data, const CardsData&) {
             EXPECT_EQ(std::ssize(data.LScenes), kBuildingCount);
             EXPECT_EQ(data.Diamond, 85);
         }},
        {kGame, SpoilGame(R"({"shipdata": {"state": 1, "manid": 2}, "AchieveLevel": [{"level": 99, "number": 4}],
                              "LInsect": [{"name": "P", "level": 4, "bone": 13, "skin": 2, "eggstate": 1, "rate": 0,
                                           "time": 35, "x": 20, "y": 8, "isremaining": true},
                                          {"name": "Q", "level": 4, "bone": 2, "skin": 2, "eggstate": 1, "rate": 0,
                                           "time": 35, "x": 20, "y": 8, "isremaining": true}]})"),
         Outcome::kMended, "shipdata.manid",
         [](const DataAsset& data, const CardsData&) {
             EXPECT_EQ(data.shipdata.state, TripState::kDocked);
             ASSERT_EQ(data.LInsect.size(), 1u);
             EXPECT_EQ(data.LInsect[0].bone, 2);
             EXPECT_EQ(data.AchieveLevel[0].number, 4);
             EXPECT_EQ(data.AchieveLevel[0].level, std::ssize(ConfigData::Instance().Achievelist.at(0).reward));
         }},
        {kGame, SpoilGame(R"({"version": "4"})"), Outcome::kMended, "version",
         [](const DataAsset& data, const CardsData&) { EXPECT_EQ(data.Diamond, 85); }},
        // Keys that a save of this version always holds are missed; what is missing is a new game's.
        {kGame, R"({"CollectItem": [7], "Coin": {"number": 0, "level": 6}, "Heart": {"number": 0.5, "level": 2}})",
         Outcome::kMended, "Sguide is missing",
         [](const DataAsset& data, const CardsData&) {
             EXPECT_EQ(data.Diamond, 20);
             EXPECT_EQ(data.GiftRate, 1);
             EXPECT_THAT(data.CollectItem, ElementsAre(7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
             EXPECT_EQ(std::ssize(data.AchieveLevel), kAchievementCount);
             EXPECT_EQ(data.LInsect.size(), 1u);
             EXPECT_EQ(data.Coin, CoinType{});
             EXPECT_EQ(data.Heart, (CoinType{500, 1}));
         }},
        {kCards, SpoilCards(R"({"ShipIndex": 5, "goldtoken": 3, "ispaid": [1, true], "RoomItemList": [0, 3]})"),
         Outcome::kMended, "ShipIndex",
         [](const DataAsset&, const CardsData& cards) {
             EXPECT_EQ(cards.ShipIndex, kShipCount - 1);
             EXPECT_EQ(cards.goldtoken, 3);
             EXPECT_FALSE(cards.ispaid.at(0));
             EXPECT_TRUE(cards.ispaid.at(1));
             EXPECT_EQ(cards.RoomItemList.at(1), RoomItemState::kPlaced);
         }},
        {kCards, SpoilCards(R"({"Coindata": {"Current": -5}, "hearttoken": -1, "Piggydata": {"Current": 3}})"),
         Outcome::kMended, "Coindata.Current",
         [](const DataAsset&, const CardsData& cards) {
             EXPECT_EQ(cards.Coindata.Max, 30);
             EXPECT_EQ(cards.Coindata.Current, 0);
             EXPECT_EQ(cards.hearttoken, 0);
             EXPECT_EQ(cards.Piggydata.Current, 3);
         }},
        {kGame, "", Outcome::kRestarted, "parse error"},
        {kGame, std::string(kFullGame).substr(0, 900), Outcome::kRestarted, "parse error"},
        {kGame, std::string(100000, '['), Outcome::kRestarted, "nested"},
        {kGame, "[]", Outcome::kRestarted, "not a record"},
        {kGame, R"({"version": 3, "Diamond": 85})", Outcome::kRestarted, "version"},
        {kCards, "\x01\x02garbage", Outcome::kRestarted, "parse error"},
        {kGame, R"({"version": 5, "Diamond": 85})", Outcome::kNewer, "newer version"},
    };
    const std::map<std::string, std::string> fresh{{kGame, Live(kGame)}, {kCards, Live(kCards)}};
    const std::map<std::string, std::string> full{{kGame, kFullGame}, {kCards, kFullCards}};
    for (const DamagedSave& save : cases) {
        SCOPED_TRACE(save.text.substr(0, 200));
        std::filesystem::remove_all(platform.dataFolder);
        std::filesystem::create_directory(platform.dataFolder);
        const std::string& other = save.file == kGame ? kCards : kGame;
        Put(other, full.at(other));
        ASSERT_NO_FATAL_FAILURE(StartWith(save.file, save.text));
        const std::string aside = save.file + ".rejected-1";

        EXPECT_EQ(TextOf(other), full.at(other));
        EXPECT_FALSE(std::filesystem::exists(PathOf(other + ".rejected-1")));
        EXPECT_EQ(runtime->Failure().empty(), save.outcome != Outcome::kNewer) << runtime->Failure();
        // A game that keeps its progress, beside purchases begun afresh, is told as mended.
        const bool progressLost = save.outcome == Outcome::kRestarted && save.file == kGame;
        EXPECT_EQ(LoadedSaves().repaired,
                  save.outcome == Outcome::kMended || (save.outcome == Outcome::kRestarted && !progressLost));
        EXPECT_EQ(LoadedSaves().restarted, progressLost);
        switch (save.outcome) {
            case Outcome::kMended:
                EXPECT_EQ(TextOf(save.file), save.text);
                EXPECT_EQ(TextOf(aside), save.text);
                EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(save.named), HasSubstr(PathOf(aside)))));
                save.check(DataAsset::Instance(), CardsData::Instance());
                break;
            case Outcome::kRestarted:
                EXPECT_FALSE(std::filesystem::exists(PathOf(save.file)));
                EXPECT_EQ(TextOf(aside), save.text);
                EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(save.named), HasSubstr(PathOf(aside)))));
                EXPECT_EQ(Live(save.file), fresh.at(save.file));
                break;
            case Outcome::kNewer:
                EXPECT_THAT(runtime->Failure(), HasSubstr(save.named));
                EXPECT_FALSE(SaveGame());
                EXPECT_EQ(TextOf(save.file), save.text);
                EXPECT_FALSE(std::filesystem::exists(PathOf(aside)));
                TakeErrors();
                break;
        }
        if (save.outcome != Outcome::kNewer) {
            // The next save holds the mended file, and the other one as it was.
            ASSERT_TRUE(SaveGame());
            const std::string mended = TextOf(save.file);
            Restart();
            EXPECT_EQ(Live(save.file), mended);
            EXPECT_EQ(Json(TextOf(other)), Json(Live(other)));
            EXPECT_FALSE(LoadedSaves().repaired || LoadedSaves().restarted);
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        }
    }
}

TEST_F(SavesTest, AFileThatCannotBeReadFailsTheRunAndIsNotWrittenOver) {
    std::filesystem::create_symlink(PathOf(kGame), PathOf(kGame));
    DataAsset::Instance();
    EXPECT_THAT(runtime->Failure(), HasSubstr("Cannot read the save " + PathOf(kGame)));
    EXPECT_FALSE(SaveGame());
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf(kGame)));
}

TEST_F(SavesTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    StartWith(kGame, kFullGame);
    std::filesystem::create_directory(PathOf(kGame + ".tmp"));
    EXPECT_FALSE(SaveGame());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(kGame)));
    EXPECT_EQ(TextOf(kGame), kFullGame);
}

TEST_F(SavesTest, KillingTheProcessDuringASaveLeavesTheOldFileOrTheNewOne) {
    StartWith(kGame, kFullGame);
    const std::string next = Live(kGame), before = Json(kFullGame).Dump(4);
    const auto saveUntilKilled = [&](rlim_t mostBytes, useconds_t killAfter) {
        Put(kGame, kFullGame);
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            const rlimit limit{mostBytes, mostBytes};
            setrlimit(RLIMIT_FSIZE, &limit);
            while (SaveGame()) continue;
            _exit(1);
        }
        if (killAfter > 0) {
            usleep(killAfter);
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        // Each save has its own stamp.
        Value written = Value::Parse(TextOf(kGame)).value_or(Value("torn"));
        if (written.Find("SaveStamp")) written.Set("SaveStamp", 0);
        return written.Dump(4);
    };

    // In the middle of the text, then at moments spread over whole saves.
    for (rlim_t bytes = 0; bytes < next.size(); bytes += 257) EXPECT_EQ(saveUntilKilled(bytes, 0), before);
    for (useconds_t delay = 100; delay < 12000; delay += 300) {
        EXPECT_THAT(saveUntilKilled(RLIM_INFINITY, delay), testing::AnyOf(next, before));
    }
}

void ListValues(Value& value, std::vector<Value*>& all) {
    all.push_back(&value);
    for (Value& item : value.Items()) ListValues(item, all);
    for (auto& [key, member] : value.Members()) ListValues(member, all);
}

std::string Mutate(const std::string& text, std::mt19937& random) {
    static const Value kOdd = Json(R"([null, true, "x", [], {}, [{}], -1, 0, 1, 2, 4, 5, 9, 13, 55, 0.5, 1e-40, 3e38,
                                       -3e38, 1e300, 2147483647, -2147483648, 18446744073709551615])");
    if (random() % 5 == 0) {
        std::string damaged = text;
        damaged[random() % damaged.size()] = static_cast<char>(random());
        return random() % 4 == 0 ? damaged.substr(0, random() % damaged.size()) : damaged;
    }
    Value root = Json(text);
    std::vector<Value*> all;
    ListValues(root, all);
    Value& target = *all[random() % all.size()];
    if (!target.Members().empty() && random() % 2 == 0) {
        target.Members().erase(target.Members().begin() + random() % target.Members().size());
    } else if (!target.Items().empty() && random() % 2 == 0) {
        target.Items().resize(random() % 20, Value(target.Items().back()));
    } else {
        target = kOdd[random() % kOdd.Items().size()];
    }
    return root.Dump();
}

// Follows the saves' indexes as the game does.
void UseIndexes() {
    DataAsset& data = DataAsset::Instance();
    CardsData& cards = CardsData::Instance();
    const ConfigData& config = ConfigData::Instance();
    if (data.shipdata.state != TripState::kDocked) data.LToyman.at(data.shipdata.manid);
    if (data.RewardIndex != kBillboardStageCount) config.boardlist.at(data.RewardIndex);
    if (!data.LScenes.empty()) config.Adjust_Scene_Unlock.at(data.LScenes.size() - 1);
    for (const auto& insect : data.LInsect) EXPECT_NE(config.insect.at(insect.bone - 1), "");
    data.IslandList.at(data.shipdata.islandid);
    data.Achievement(AchievementKind::kTrip);
    data.CollectItem.at(kCollectibleCount - 1);
    cards.Postcards(data.shipdata.islandid).at(kPostcardsPerIsland - 1);
    cards.RoomItemList.at((data.shipdata.islandid + 1) * kRoomItemsPerIsland - 1);
    cards.shiplist.at(cards.ShipIndex);
}

TEST_F(SavesTest, MutatedFilesLoadSoundlyAndOnlyWhatDoesNotParseIsMovedAside) {
    constexpr int kRounds = 3000;
    std::mt19937 random(7);
    int mended = 0, restarted = 0;
    for (int round = 0; round < kRounds; ++round) {
        const bool game = round % 3 != 0;
        const std::string& file = game ? kGame : kCards;
        const std::string text = Mutate(game ? kFullGame : kFullCards, random);
        SCOPED_TRACE(text);
        Put(file, text);
        LoadedSaves() = {};
        ASSERT_NO_THROW(game ? DataAsset::LoadFromJSON(PathOf(file)) : CardsData::LoadFromJSON(PathOf(file)));
        if (!runtime->Failure().empty()) {
            // Only a newer version stops the game, and then the file stays as it was.
            ASSERT_THAT(runtime->Failure(), HasSubstr("newer version"));
            ASSERT_EQ(TextOf(file), text);
            std::filesystem::remove(PathOf(file));
            Restart();
            continue;
        }

        const bool asideKept = std::filesystem::remove(PathOf(file + ".rejected-1"));
        const bool fileKept = std::filesystem::remove(PathOf(file));
        ASSERT_EQ(TakeErrors().size(), asideKept ? 1u : 0u);
        // Purchases begun afresh beside the progress are told as a mended save.
        ASSERT_EQ(LoadedSaves().repaired, asideKept && (fileKept || !game));
        ASSERT_EQ(LoadedSaves().restarted, asideKept && !fileKept && game);
        ASSERT_TRUE(fileKept || asideKept);
        ASSERT_NO_THROW(UseIndexes());
        mended += LoadedSaves().repaired;
        restarted += LoadedSaves().restarted;
    }
    EXPECT_GT(mended, kRounds / 3);
    EXPECT_GT(restarted, kRounds / 20);
    EXPECT_LT(restarted, kRounds / 3);
}

}  // namespace
}  // namespace Game
