// The player's collections and purchases, saved as "Card-data.json". The field names are the file's keys, in the
// file's order. It is used like DataAsset, but has no version.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Data/CoinType.h"
#include "Game/Data/Kinds.h"

namespace Game {

struct CardsData {
    static constexpr const char* kFileName = "Card-data.json";

    struct PiggyData {
        int Level = 0;
        int Max = 0;      // deposits it takes
        int Current = 0;  // deposits so far
        CoinType gold;

        bool IsFull() const { return Current >= Max; }
        float Fill() const { return static_cast<float>(Current) / static_cast<float>(Max); }
    };

    // The coins that lie on the insect island.
    struct CoinData {
        int Max = 0;
        int Current = 0;
    };

    struct Ship {
        ShipPayment type = ShipPayment::kCoins;
        int spine = 0;  // skeleton number
        int skin = 0;
        int level = 0;
        int price = 0;
        std::string name;
        std::string des;
        bool unlocked = false;
    };

    // A postcard.
    struct Carddata {
        int id = 0;
        bool islocked = true;
        bool unread = true;
    };

    // Loaded on first use. A file that exists and cannot be read fails the run, and is never written over.
    static CardsData& Instance();

    // Replaces the live instance's content, mended as DataAsset's is. A file that is no JSON record is moved aside, and
    // the default is used.
    static void LoadFromJSON(const std::string& path);
    static void InitializeFromDefault(const CardsData& settings);

    // False, after a logged error, when the file could not be written; the old file is then still whole.
    bool SaveToJSON(const std::string& path) const;

    // The file's text as it would be written now.
    std::string ToJson() const;

    // cardlist1 to cardlist6 for the islands 0 to 5.
    std::vector<Carddata>& Postcards(int island);

    PiggyData Piggydata;
    CoinData Coindata;
    int goldtoken = 0;         // coin vouchers
    int hearttoken = 0;        // heart vouchers
    std::vector<bool> ispaid;  // by PaidSlot
    std::vector<Ship> shiplist;
    std::vector<RoomItemState> RoomItemList;  // by island x 10 + item
    std::vector<Carddata> cardlist1;
    std::vector<Carddata> cardlist2;
    std::vector<Carddata> cardlist3;
    std::vector<Carddata> cardlist4;
    std::vector<Carddata> cardlist5;
    std::vector<Carddata> cardlist6;
    int ShipIndex = 0;           // the model in use
    std::int64_t SaveStamp = 0;  // as DataAsset's: the two files of one save carry the same
};

}  // namespace Game
