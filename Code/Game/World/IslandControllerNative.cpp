// IslandController: takes the native side's results. An advertisement goes to the windows, a purchase is granted.
#include "Framework/UI/UIManager.h"
#include "Game/Data/AppSettings.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Products.h"
#include "Game/Data/Saves.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/IslandController.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

// The man's number in the message to the game window, which is told of him here rather than this
// code adding him.
constexpr int kPackageMan = 31;
constexpr int kPackageShip = 4;
constexpr int kPackageSpecies = 8, kPackageSkin = 1;
constexpr float kPackageHeartFactor = 1.2f;

// What a package holds besides its diamonds.
void GrantGoods(const std::string& product) {
    // A product that matches no branch gets no goods here, only the diamonds that payCallBack has
    // already credited.
    DataAsset& data = DataAsset::Instance();
    CardsData& cards = CardsData::Instance();
    if (product == Product::Package(Product::kStarter)) {
        cards.ispaid.at(PaidSlot::kPackage1) = true;
        // In minutes, as CatchUp counts the time away in minutes up to this limit, so the package
        // lets one hour more count.
        data.OfflineTime.maxtime += 60;
        cards.goldtoken += 3;
    } else if (product == Product::Package(Product::kVouchers)) {
        cards.goldtoken += 3;
        cards.hearttoken += 3;
    } else if (product == Product::Package(Product::kSpecialMan)) {
        cards.ispaid.at(PaidSlot::kPackage3) = true;
        Send(Win_Game, Msg_SpecailMan, kPackageMan);
        cards.hearttoken += 5;
        // Raises what a tapped heart earns by a fifth. The special egg package does the same and
        // the two compound, so both together give 1.2 * 1.2 = 1.44 times the worth.
        data.eHeart = GameManager::Mul(data.eHeart, kPackageHeartFactor);
    } else if (product == Product::Package(Product::kSpecialEgg)) {
        cards.ispaid.at(PaidSlot::kPackage4) = true;
        GameManager::Inst().GrantEgg("Pna103", kPackageSpecies, kPackageSkin, true);
        cards.goldtoken += 5;
        data.eHeart = GameManager::Mul(data.eHeart, kPackageHeartFactor);
    } else if (product == Product::Package(Product::kAirship)) {
        cards.ispaid.at(PaidSlot::kPackage5) = true;
        // Three hours more, on top of whatever the starter package has added.
        data.OfflineTime.maxtime += 180;
        cards.goldtoken += 9;
        cards.shiplist.at(kPackageShip).unlocked = true;
    }
}

}  // namespace

void IslandController::AdCallback(const std::string& placement) {
    // The placement travels in the message, since nothing here picks out the window that asked for
    // the advertisement.
    const UIMessageData message(Msg_Ad, placement);
    for (WinEnum window : {Win_Game, Win_Reward, Win_Ship, Win_AD, Win_Speedup, Win_Shop, Win_Piggy, Win_Offline}) {
        UIManager::Inst().SendMessage(window, message);
    }
    AnalysicManager::Inst().Event_Ca(AppSettings::Instance().tokens.adCompleted);
}

// The pending purchase decides what is granted, since the airship window pays under the store's product.
void IslandController::payCallBack(const std::string& /*product*/) {
    GameManager& game = GameManager::Inst();
    // Kept in a copy, because the pending purchase is cleared below.
    const std::string pending = game.GetStu();
    GainDiamonds(game.GetDiamondNum());
    if (pending == Product::Package(Product::kAirshipFromItsWindow)) {
        // The airship window's own product has no branch in GrantGoods, so it is granted as the
        // ordinary airship package.
        GrantGoods(Product::Package(Product::kAirship));
        // The ship is already unlocked when the window hears of it.
        Send(Win_Ship, Msg_ShpBuySuccess, false);
    } else {
        Send(Win_Shop, Msg_Store);
        GrantGoods(pending);
    }
    // A payment is granted once, however often it is reported.
    game.SetStu("");
    game.SetDiamondNum(0);
    // Saved at once and after the grants, so that a paid purchase does not wait for the next due
    // save.
    SaveGame();
}

}  // namespace Game
