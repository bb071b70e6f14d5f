/*
 * Describes the player's collections for reading and writing, and mends what a save file brings
 * in. The Describe overloads give each key its member and, for many numbers, the range allowed.
 * Complete then handles what one field's range cannot express, such as list lengths and limits
 * that depend on another field. Instance and LoadFromJSON both read saves through Load, so both
 * get these repairs.
 */
#include "Game/Data/CardsData.h"

#include <array>

#include "Game/Data/Limits.h"
#include "Game/Data/Storage.h"

namespace Game {

using Engine::Serializer;

static void Describe(Serializer& field, CardsData::PiggyData& piggy) {
    field("Level", piggy.Level, {1, kPiggyMaxLevel});
    field("Max", piggy.Max, kCount);
    field("Current", piggy.Current, kCount);
    field("gold", piggy.gold);
}

static void Describe(Serializer& field, CardsData::CoinData& coins) {
    // Each of these coins becomes an object on the island.
    constexpr int kMostCoins = 1000;
    field("Max", coins.Max, {0, kMostCoins});
    field("Current", coins.Current, {0, kMostCoins});
}

static void Describe(Serializer& field, CardsData::Ship& ship) {
    field("type", ship.type, {ShipPayment::kCoins, ShipPayment::kPack});
    field("spine", ship.spine, {1, kShipCount});
    // The upper limit is just a large number that still fits an int.
    field("skin", ship.skin, {1, 2e9});
    field("level", ship.level, kCount);
    field("price", ship.price, kCount);
    field("name", ship.name);
    field("des", ship.des);
    field("unlocked", ship.unlocked);
}

static void Describe(Serializer& field, CardsData::Carddata& card) {
    field("id", card.id, kCount);
    field("islocked", card.islocked);
    field("unread", card.unread);
}

static void Describe(Serializer& field, CardsData& cards) {
    field("Piggydata", cards.Piggydata);
    field("Coindata", cards.Coindata);
    field("goldtoken", cards.goldtoken, kCount);
    field("hearttoken", cards.hearttoken, kCount);
    field("ispaid", cards.ispaid);
    field("shiplist", cards.shiplist);
    // The range applies to the states in the list, not to its length.
    field("RoomItemList", cards.RoomItemList, {0, RoomItemState::kPlaced});
    field("cardlist1", cards.cardlist1);
    field("cardlist2", cards.cardlist2);
    field("cardlist3", cards.cardlist3);
    field("cardlist4", cards.cardlist4);
    field("cardlist5", cards.cardlist5);
    field("cardlist6", cards.cardlist6);
    field("ShipIndex", cards.ShipIndex, IndexOf(kShipCount));

    field.Added("SaveStamp", cards.SaveStamp, kSaveStamps);
}

namespace {

// Pointers to members, indexed by island: 0 is cardlist1 and 5 is cardlist6. Complete and
// Postcards both depend on this order.
constexpr std::array kCardLists{&CardsData::cardlist1, &CardsData::cardlist2, &CardsData::cardlist3,
                                &CardsData::cardlist4, &CardsData::cardlist5, &CardsData::cardlist6};

// Works on a record that has been read, with the defaults as the source for what is absent. Only
// the ships and the postcards are also cut to a greatest length.
void Complete(CardsData& cards, const CardsData& defaults, Serializer::Repairs& repairs) {
    FillUp(cards.ispaid, defaults.ispaid);
    FillUp(cards.RoomItemList, defaults.RoomItemList);
    FillUp(cards.shiplist, defaults.shiplist);
    CutTo(cards.shiplist, kShipCount, "shiplist is too long", repairs);
    for (const auto list : kCardLists) {
        FillUp(cards.*list, defaults.*list);
        CutTo(cards.*list, kPostcardsPerIsland, "a list of postcards is too long", repairs);
    }

    // There is no bank that takes nothing.
    CardsData::PiggyData& bank = cards.Piggydata;
    // Max is mended before Current is compared with it. With Max 0, Current 5 and a default Max of
    // 20, the result is 5 of 20; the other order would first cut Current to 0. Fill also divides
    // by Max.
    if (!Check(bank.Max > 0, "Piggydata.Max is 0", repairs)) bank.Max = defaults.Piggydata.Max;
    if (!Check(bank.Current <= bank.Max, "Piggydata.Current is above its Max", repairs)) bank.Current = bank.Max;
    CardsData::CoinData& coins = cards.Coindata;
    // A Max of 0 is allowed here and leaves no coins. With Max 30, a Current of 45 becomes 30.
    if (!Check(coins.Current <= coins.Max, "Coindata.Current is above its Max", repairs)) coins.Current = coins.Max;
}

CardsData Load(const std::string& path) { return LoadSave(path, "CardsData", Complete); }

}  // namespace

CardsData& CardsData::Instance() {
    return Live<CardsData>::Get([] {
        // No path means there is no save to load, so the content comes from the asset, which does
        // not pass through Complete here.
        const std::optional<std::string> path = PathToLoad(kFileName);
        return path ? Load(*path) : ReadAsset<CardsData>("CardsData");
    });
}

void CardsData::LoadFromJSON(const std::string& path) { Live<CardsData>::Set(Load(path)); }

// The given settings are taken as they are, without the repairs a save gets.
void CardsData::InitializeFromDefault(const CardsData& settings) { Live<CardsData>::Set(settings); }

bool CardsData::SaveToJSON(const std::string& path) const { return WriteSave(path, ToJson()); }

std::string CardsData::ToJson() const { return Serializer::ToJson(*this); }

// Gives the list itself, so changes reach this record. An island outside 0 to 5 throws
// std::out_of_range.
std::vector<CardsData::Carddata>& CardsData::Postcards(int island) { return this->*kCardLists.at(island); }

}  // namespace Game
