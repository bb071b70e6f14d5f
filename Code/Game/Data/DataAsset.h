// The player's progress, saved as "Game-data.json". The field names are the file's keys, in the file's order.
// Everything reads and changes the one live instance directly; SaveGame() in Saves.h writes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Data/CoinType.h"
#include "Game/Data/Kinds.h"

namespace Game {

struct DataAsset {
    static constexpr const char* kFileName = "Game-data.json";
    static constexpr int kVersion = 4;

    using CoinType = Game::CoinType;

    enum class GuideState { begin, step1, step2, step3, step4, step5, step6, step7, step8, step9, end };

    struct SetData {
        bool musicon = false;
        bool soundon = false;
        Language language = Language::kNotChosen;
    };

    // An unlocked building.
    struct Scenes {
        std::string name;     // text key
        std::string wname;    // the worker's text key
        int s_level = 0;      // stars
        int m_level = 1;      // worker level
        float time = 0;       // seconds of one production cycle
        int collecttime = 0;  // seconds until the next collectible, as of OfflineStamp
        int islandid = 0;
        int index = 0;
        CoinType coin;    // coins a cycle
        CoinType h_cost;  // hearts for the next star
        CoinType m_cost;  // coins for the next worker level
    };

    struct TinyMan {
        int id = 0;    // row of the Tinyman table
        int type = 0;  // family
        int sex = 0;
        std::string name;
        std::string des;
        float gold = 0;   // multiplies every building's income
        float heart = 0;  // multiplies eHeart
        float energy = 0;
        int exp = 0;  // friendship points
    };

    // An egg (level 0) or an insect.
    struct TypeInsect {
        std::string name;
        int level = 0;
        int bone = 0;  // species
        int skin = 0;
        int eggstate = 0;  // the tool an egg wants, or 1 while an insect asks for attention
        float rate = 0;    // seconds until an egg's next need
        int time = 0;      // progress, up to 100
        int x = 0;         // an egg's cell
        int y = 0;
        bool isremaining = false;
    };

    // The airship's trip.
    struct ShipData {
        TripState state = TripState::kDocked;
        int manid = 0;  // index in LToyman; only meaningful while the airship is not docked
        int islandid = 0;
        TripStep step = TripStep::kNone;
        int rewardtype = 0;   // box level
        int rewardindex = 0;  // star points, two a star
        int eventid1 = 0;     // the two events on offer; 0 asks for a new pair
        int eventid2 = 0;
        int eventid = 0;  // the chosen event
        int result = 0;   // 1 for success
        int time = 0;     // seconds left
        bool isshow = false;
        int total = 0;  // seconds the chosen event takes; 0 in saves from before it was kept
    };

    // The trip of the second kind of airship.
    struct ShipDataB {
        TripState state = TripState::kDocked;
        int manid = 0;
        int total = 0;     // seconds the trip takes
        int time = 0;      // seconds travelled
        int gametime = 0;  // the destination island
        int rewardindex = 0;
        int rewardtype = 0;
        bool isshow = false;
    };

    struct TravelData {
        float totaldistance = 0;
        float maxdistance = 0;
        int count = 0;
    };

    // Minutes of offline reward, and their cap.
    struct TypeOffline {
        int time = 0;
        int maxtime = 0;
    };

    struct Achieve {
        int level = 0;  // stages claimed
        int number = 0;
    };

    struct QuestType {
        int id = 0;  // row of the Quest table; one past the last when all are done
        int number = 0;
    };

    struct PetDictionary {
        std::vector<int> m_keys;
        std::vector<int> m_values;
    };

    // What has been won on an island of the airship's map.
    struct IslandData {
        std::string name;
        std::string des;
        int egg = 0;
        int story = 0;  // postcards
        int special = 0;
    };

    struct TimeSystem {
        int time = 0;  // minutes into the day or the night
        DayPhase type = DayPhase::kDay;
    };

    // Loaded on first use. A file that exists and cannot be read, or that a newer version wrote, fails the run, and is
    // never written over.
    static DataAsset& Instance();

    // Replaces the live instance's content. What the file lacks is the new game's; a field that cannot be used takes
    // the new game's value, or the nearest in range. A file that is no JSON record is moved aside, and a new game
    // begins.
    static void LoadFromJSON(const std::string& path);
    static void InitializeFromDefault(const DataAsset& settings);

    // False, after a logged error, when the file could not be written; the old file is then still whole.
    bool SaveToJSON(const std::string& path);

    // The file's text as it would be written now.
    std::string ToJson() const;

    Achieve& Achievement(AchievementKind kind) { return AchieveLevel.at(static_cast<std::size_t>(kind)); }

    GuideState Sguide = GuideState::begin;
    SetData setdata;
    std::vector<Scenes> LScenes;      // in unlock order: the index is the building's index everywhere
    std::vector<TinyMan> LToyman;     // in recruiting order
    std::vector<TypeInsect> LInsect;  // in order of arrival
    std::vector<int> CollectItem;     // stock by kind
    int TinyManIndex = 0;             // table id of the person on offer
    CoinType Coin;
    CoinType SecCoin;  // coins a second
    float Population = 0;
    CoinType Heart;
    CoinType eHeart;    // hearts a tap, the base of every heart reward
    CoinType hCost;     // price of the next person
    CoinType newclick;  // the worker price paid last
    ShipData shipdata;
    ShipDataB shipdataB;
    TravelData traveldata;
    int Diamond = 0;
    int DragonflyTime = 0;  // the cooldowns are seconds
    int LadybirdTime = 0;
    int ButterflyTime = 0;
    int SpeedUpTime = 0;
    int DiamondAdTime = 0;
    int PartyTime = 0;
    float GiftRate = 1;
    float CollectRate = 1;
    bool LadyBird = false;          // the ladybird's first gift has been taken
    bool FarmGuide = false;         // the camera has pointed out the second building
    std::int64_t OfflineStamp = 0;  // the latest Unix seconds that the game has seen, or played, while it had the focus
    int version = kVersion;
    int Adreward = 0;  // advertisements watched towards the reward window's bonus
    TypeOffline OfflineTime;
    std::vector<Achieve> AchieveLevel;
    QuestType Quest;
    int MissonCount = 0;  // commissions completed
    int RewardIndex = 0;  // billboard stages claimed; see UnlockStage
    PetDictionary PetTools;
    std::vector<IslandData> IslandList;
    TimeSystem timesystem;
    int TinyManGuide = 0;        // 1 once the commission hint has been clicked away
    std::int64_t SaveStamp = 0;  // the save that wrote it, the same in Card-data.json; 0 before saves had one
};

}  // namespace Game
