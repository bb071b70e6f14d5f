/*
 * Lays coins on the insect island and moves them into the piggy bank. The saved count stands for
 * the coins still lying there, and CatchUp lays coins until the scene matches it. A tap takes each
 * lying coin within reach off that count and deposits it at once, then starts a flight that is
 * only for show. The flag set at take-off keeps a flying coin from being counted or collected
 * again, until init clears it for the next use from the pool.
 */
#include "Game/World/Piggy/CoinController.h"

#include <algorithm>

#include "Engine/Runtime.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Framework/Tools/VnGameObjectPools.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/World/GridInit.h"
#include "Game/World/Piggy/piggyController.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Framework;

namespace {

constexpr const char* kTemplate = "InsectPrefab/collect_coin";
constexpr ChildPath kButton{0, 0};
constexpr Vec3 kBankPosition{4.9f, -10.8f, 11};
constexpr float kReach = 2;
// The first coin of a tap arrives after 0.25 seconds, the second after 0.3 and the third after
// 0.35, so they land one by one.
constexpr float kFlightSeconds = 0.2f, kSecondsBetweenArrivals = 0.05f;

Node& Holder() { return WorldRoot().Child(WorldPart::kCoins); }

}  // namespace

Node& CoinController::Lay(Vec3 position) {
    Node* laid = nullptr;
    // The callback writes to a local variable that is tested right after the call, so it has to
    // run before LoadFormPools returns.
    VnGameObjectPools::LoadFormPools(kTemplate, [&](int poolId, Node& coin) {
        coin.SetParent(Holder());
        coin.SetPosition(position);
        coin.Get<CoinController>().init(poolId);
        coin.SetActive(true);
        laid = &coin;
    });
    if (!laid) Stop(std::string("The package lacks the template ") + kTemplate);
    return *laid;
}

void CoinController::CatchUp(int minutes) {
    // Until the island is bought they would hang in the air, with no bank to fly to.
    if (DataAsset::Instance().RewardIndex <= UnlockStage::kInsectIsland) return;
    CardsData::CoinData& coins = CardsData::Instance().Coindata;
    // With 7 of at most 10 coins and 5 minutes away, only 3 are added.
    coins.Current += std::min(minutes, coins.Max - coins.Current);

    const GridInit& grid = WorldRoot().Child(WorldPart::kInsects).Get<GridInit>();
    const auto isLying = [](const std::unique_ptr<Node>& coin) { return coin->Get<CoinController>().IsLying(); };
    // Coins in flight are left out, since they have already gone from Current. With 4 lying and a
    // count of 7, three more are laid.
    for (auto lying = std::ranges::count_if(Holder().Children(), isLying); lying < coins.Current; ++lying) {
        Lay(grid.GetCoinPoint());
    }
}

void CoinController::init(int index) {
    id = index;
    flag = false;
}

void CoinController::Start() { GetNode().Child(kButton).Get<Button>().onClick.Add(this, &CoinController::onClick); }

// The coins are in the bank from the tap on; their flight only shows them going there.
void CoinController::onClick() {
    if (!IsLying()) return;
    int collected = 0;
    for (const auto& node : Holder().Children()) {
        auto& coin = node->Get<CoinController>();
        // The tapped coin is at distance 0 from itself, so it is collected along with its
        // neighbours.
        if (!coin.IsLying() || Length(node->Position() - GetNode().Position()) >= kReach) continue;
        --CardsData::Instance().Coindata.Current;
        piggyController::OfIsland().Deposit();
        coin.FlyToBank(kFlightSeconds + kSecondsBetweenArrivals * static_cast<float>(++collected));
    }
    AudioManager::Inst().PlaySound(Sound::kGold3);
    AnalysicManager::Inst().Event_FireBase("inscene", "收集金币", "coin", 0, collected);
    AnalysicManager::Inst().Event_Ca("111113");
}

void CoinController::FlyToBank(float seconds) {
    flag = true;
    MoveTo(GetNode(), kBankPosition, seconds).OnComplete([this] {
        VnGameObjectPools::ReturnToPools(kTemplate, id);
        // The deposit was made at the tap, so this only lets the pig react.
        piggyController::OfIsland().GetCoin();
    });
}

}  // namespace Game
