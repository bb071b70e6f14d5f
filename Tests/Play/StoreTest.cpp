// The store: diamond packs, packages and time vouchers.
#include "Engine/Platform/Platform.h"
#include "Game/World/IslandController.h"
#include "Game/World/Shared/WorldParts.h"
#include "Host/Native/NativeCards.h"
#include "Play/RewardsFixture.h"

namespace Playtest {
namespace {

using namespace Game;

// Buys the store's goods by taps and compares balances and goods with what was promised, in the
// live game and after the saves are read back. Buy takes a purchase through the payment sheet
// twice, first cancelled and then confirmed, so that a cancelled payment is shown to change
// nothing. ReloadSaves replaces the live data with the contents of the files, which means that a
// check after it passes only on what had already been written. Expected gains are running totals
// over a whole test, not the difference made by the last purchase, so nothing may reset them
// between steps.
class StoreTest : public RewardsFixture {
protected:
    inline static const std::string kDialog = kStore + "TicketWindow/BG/";

    static std::string Row(int package) { return fmt::format("{}package{}", kPackages, package); }
    // Packages are numbered from 1. The first two are sold in one window, the later ones in the
    // other.
    static std::string BuyButton(int package) {
        return kStore + (package < 3 ? "PackageWindow" : "SpecialWindow") + "/BG/buy";
    }

    // Asks for the payment twice, and cancels the first time.
    void Buy(const std::string& button, const std::string& product) {
        const int diamonds = Save().Diamond;
        // The whole text is compared after the cancelled payment, so a change to any saved field
        // of the cards would show.
        const std::string cards = Cards().ToJson();
        Press(button);
        Press("Native/Pay/cancel");
        EXPECT_EQ(Save().Diamond, diamonds);
        EXPECT_EQ(Cards().ToJson(), cards);
        Press(button);
        // Two requests have gone out by now, and the last is the one about to be confirmed.
        EXPECT_EQ(Calls("pay").back()[1].AsString(), product);
        Tap("Native/Pay/confirm");
    }

    // Takes the saves from their files, as a start after a crash would.
    static void ReloadSaves() {
        const std::string& folder = Engine::GetPlatform().dataFolder;
        // Both files are needed because a purchase is spread over them: diamonds are in DataAsset,
        // tokens in CardsData.
        DataAsset::LoadFromJSON(folder + "/" + DataAsset::kFileName);
        CardsData::LoadFromJSON(folder + "/" + CardsData::kFileName);
    }
};

TEST_F(StoreTest, EachDiamondPackCountsDoubleOnce) {
    Start();
    int gained = 0;
    // The second pass follows a restart, so the used-up doubling must have been saved. The 120
    // pack gives 240 and then 120; all five give 19940 in the first pass and 29910 after both.
    for (const int factor : {2, 1}) {
        OpenItems();
        int pack = 0;
        for (const int diamonds : {120, 650, 1400, 3000, 4800}) {
            const std::string card = fmt::format("{}packs/#{}", kItems, ++pack);
            EXPECT_EQ(Text(card + "/amount"), std::to_string(diamonds));
            EXPECT_EQ(Active(card + "/badge"), factor == 2);
            Buy(card, fmt::format("diamond_{}", pack));
            gained += diamonds * factor;
            ExpectGains({.diamonds = gained});
            EXPECT_FALSE(Active(card + "/badge"));
        }
        Restart();
        ExpectGains({.diamonds = gained});
    }
}

TEST_F(StoreTest, ThePaymentSheetNamesWhatIsBoughtAtTheStoresPriceAndThenWhatArrived) {
    Start();
    OpenStore();
    for (int package = 1; package <= 5; ++package) {
        SCOPED_TRACE(package);
        // Packages that this save doesn't offer yet have no active row and are passed over.
        if (!Active(Row(package))) continue;
        Press(Row(package));
        const std::string panel = kStore + (package < 3 ? "PackageWindow" : "SpecialWindow") + "/BG/";
        // Read from the store before the sheet opens, so that the two prices can be compared
        // without writing either down here.
        const std::string price = Text(panel + "buy/Text");
        Press(panel + "buy");
        EXPECT_EQ(Text("Native/Pay/product"), Text(panel + "title"));
        EXPECT_EQ(Text("Native/Pay/price"), price);
        Press("Native/Pay/cancel");
        Press(panel + "close");
    }
    Press(kStore + "BG/togglegroup/item");
    const std::string pack = kItems + "packs/#1";
    Press(pack);
    EXPECT_EQ(Text("Native/Pay/product"), "120 diamonds");
    EXPECT_EQ(Text("Native/Pay/price"), Text(pack + "/price"));
    EXPECT_FALSE(Active("Native/Arrived"));
    Tap("Native/Pay/confirm");
    // The first purchase of a pack counts double.
    EXPECT_EQ(Text("Native/Arrived/product"), "120 diamonds");
    EXPECT_EQ(Text("Native/Arrived/gained"), "+240");
    // The note about the arrival must not block the store beneath it.
    EXPECT_TRUE(CanTap(pack));
    Wait(Host::NativeCards::kArrivedSeconds);
    EXPECT_FALSE(Active("Native/Arrived"));
}

TEST_F(StoreTest, EachPackageGrantsItsGoodsAndSavesThem) {
    struct Totals {
        int diamonds, coinTokens, heartTokens, offlineCap, people, insects;
        bool airship;
    };
    // Running totals, since all five are bought in one save. The second row is 900 because package
    // 2 adds 600 to the 300 of package 1. A new package changes the rows after it too.
    const std::vector<Totals> totals{
        {300, 3, 0, 180, 0, 2, false},   {900, 6, 3, 180, 0, 2, false},  {2900, 6, 8, 180, 1, 2, false},
        {4900, 11, 8, 180, 1, 3, false}, {8900, 20, 8, 360, 1, 3, true},
    };
    Start();
    int package = 0;
    for (const Totals& expected : totals) {
        SCOPED_TRACE(++package);
        // Taken before the purchase, because the factor below is the effect of this package alone.
        const double heartUnit = Plain(Save().eHeart);
        OpenStore();
        Press(Row(package));
        Buy(BuyButton(package), fmt::format("package{}", package));
        EXPECT_FALSE(Active(kStore + "BG"));
        // The native side may report a payment again.
        WorldRoot().Get<IslandController>().payCallBack(fmt::format("package{}", package));
        // Reloading before the checks shows that the goods were on disk already, and the totals
        // show that the repeated report granted nothing more.
        ReloadSaves();
        Wait(6);
        const auto expectGoods = [&] {
            EXPECT_EQ(Save().Diamond - kDiamonds, expected.diamonds);
            EXPECT_EQ(Cards().goldtoken, expected.coinTokens);
            EXPECT_EQ(Cards().hearttoken, expected.heartTokens);
            EXPECT_EQ(Save().OfflineTime.maxtime, expected.offlineCap);
            EXPECT_EQ(WorldRoot().Child(WorldPart::kPeople).ChildCount(), expected.people);
            EXPECT_EQ(WorldRoot().Child(WorldPart::kInsects).ChildCount(), expected.insects);
            EXPECT_EQ(Cards().shiplist.at(4).unlocked, expected.airship);
            // Package 3 brings a person, whose own heart value counts besides the 1.2; package 4
            // gives 1.2 alone; the others leave the unit as it was. The person is the newest,
            // hence back().
            const double factor = package == 3 ? 1.2 * Save().LToyman.back().heart : package == 4 ? 1.2 : 1;
            EXPECT_NEAR(Plain(Save().eHeart), heartUnit * factor, 0.01);
        };
        expectGoods();
        Restart();
        expectGoods();
    }
    EXPECT_EQ(Save().LToyman.back().id, 31);
    EXPECT_EQ(Save().LInsect.back().name, "Pna103");
    OpenStore();
    // Package 2 is the one that stays on sale after being bought.
    for (package = 1; package <= 5; ++package) EXPECT_EQ(Active(Row(package)), package == 2);
    EXPECT_EQ(Find(Row(2)).Parent()->size.y, 230);
}

TEST_F(StoreTest, TheAirshipAndTheEggWaitForTheirUnlocks) {
    for (const int stage : {0, 1, 2}) {
        EditSaves([&](DataAsset& game, CardsData&) { game.RewardIndex = stage; });
        Start();
        OpenStore();
        EXPECT_EQ(Active(Row(5)), stage >= 1);
        EXPECT_EQ(Active(Row(4)), stage >= 2);
        // Each stage adds one row of 240 to the list: 710, 950, 1190.
        EXPECT_EQ(Find(Row(2)).Parent()->size.y, 710 + 240 * stage);
    }
}

TEST_F(StoreTest, VouchersTurnDiamondsIntoHoursOfIncome) {
    // The six vouchers cost 2 × (50 + 140 + 260) = 900. The 259 left over are one short of another
    // six-hour voucher, which the end of the test relies on.
    EditSaves([](DataAsset& game, CardsData&) { game.Diamond = 900 + 259; });
    Start();
    OpenItems();
    // This save has its own number of diamonds, so the gains start from its distance to the
    // fixture's usual one.
    Gains gains{.diamonds = Save().Diamond - kDiamonds};
    for (const char kind : {'g', 'h'}) {
        for (const auto& [hours, price] : {std::pair(1, 50), {3, 140}, {6, 260}}) {
            const std::string card = fmt::format("{}vouchers/{}{}", kItems, kind, hours);
            EXPECT_EQ(Text(card + "/price"), std::to_string(price));
            Press(card);
            Press(kDialog + "confirm");
            (kind == 'g' ? gains.coins : gains.hearts) += (kind == 'g' ? kIncome : kHeartUnit) * hours * 3600;
            // Price and income are booked together: three hours cost 140 and pay 3 × 3600 = 10800
            // seconds of income.
            gains.diamonds -= price;
            ExpectGains(gains);
        }
    }
    Press(kItems + "vouchers/h6");
    EXPECT_FALSE(Interactable(kDialog + "confirm"));
}

TEST_F(StoreTest, AFreeVoucherIsSavedTogetherWithWhatItPaid) {
    EditSaves([](DataAsset&, CardsData& cards) { cards.goldtoken = 1; });
    Start();
    OpenItems();
    const std::string card = kItems + "vouchers/g1";
    EXPECT_EQ(Text(card + "/tokens"), "1");
    // While a token is left, its count stands in place of the price; the price returns once it is
    // spent.
    EXPECT_FALSE(Active(card + "/price"));
    Press(card);
    EXPECT_EQ(Text(kDialog + "confirm/cost"), "Use");
    Press(kDialog + "confirm");
    EXPECT_TRUE(Active(card + "/price"));

    // Token and coins lie in different files. Had only one been written, the voucher would be lost
    // or could be used again.
    ReloadSaves();
    EXPECT_EQ(Cards().goldtoken, 0);
    ExpectGains({.coins = kIncome * 3600});
}

}  // namespace
}  // namespace Playtest
