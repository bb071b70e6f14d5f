// The HUD: the piggy bank's coins, which fly to the coin counter, and a collectible, which flies into the bag. Both
// are pictures of what has been paid already.
#include <utility>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Scene/Scene.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/GameManager.h"
#include "Game/UI/Screens/Hud/windows_game.h"
#include "Game/UI/Shared/CoinProps.h"
#include "Game/UI/Shared/Pictures.h"
#include "Game/World/People/ManController.h"

namespace Game {

using namespace Framework;

namespace {

struct Component_Coin : Component<CoinProps> {
    static constexpr ComponentAttribute kComponent{"UIPrefab/component/coin"};
};

constexpr float kCoinScale = 0.6f;
constexpr float kCoinSeconds = 1;
constexpr float kSecondsBetweenCoins = 0.08f;
constexpr float kCollectibleSeconds = 0.8f;

// A coin's way bows up and to the right, more so when it has far to climb. In pixels.
constexpr float kLongClimb = 500;
constexpr Vec3 kWideBow{200, 240, 0};
constexpr Vec3 kNarrowBow{80, 240, 0};

}  // namespace

void windows_game::SetCoinAnim(const GetCoinMsg& flight) {
    Node& flier = *CreateComponent<Component_Coin>(*Transform).Transform;
    flier.scale = {kCoinScale, kCoinScale};
    flier.SetPosition(flight.v);

    const Vec3 target = coinIcon_->Position();
    const Vec3 bow = flight.v + (target.y - flight.v.y > kLongClimb ? kWideBow : kNarrowBow);
    const float seconds = kCoinSeconds + kSecondsBetweenCoins * static_cast<float>(flight.index);
    // The piggy bank has paid what the coin carries: it only shows the counter catching up.
    MoveAlong(flier, {flight.v, bow, target}, seconds).OnComplete([this, &flier] {
        flier.Destroy();
        coinIcon_->Child(0).Get<ClipPlayer>().Play();
        SetCoin();
    });
}

// There is one picture: a second collectible takes it over from the first.
void windows_game::SetCollectAnim(const GetCoinMsg& flight) {
    collectibleFlight_.Kill();
    // It is counted only after this message.
    if (DataAsset::Instance().Achievement(AchievementKind::kCollectible).number == 0) firstEverInFlight_ = true;
    collection->SetPosition(flight.v);
    Props->Set(&BaseNumProps::collect, CollectiblePicture(flight.index));
    SetProps();
    collection->SetActive(true);
    collectibleFlight_ = MoveTo(*collection, storage_->Position(), kCollectibleSeconds);
    collectibleFlight_.OnComplete([this] { StoreCollectible(); });
}

void windows_game::StoreCollectible() {
    collection->SetActive(false);
    storage_->Get<ClipPlayer>().Play();
    if (!std::exchange(firstEverInFlight_, false)) return;
    if (ManController* first = ManController::Of(0)) first->Guide();
}

// The flights end with the HUD.
void windows_game::LandFlights() {
    if (collectibleFlight_.IsPlaying()) StoreCollectible();
}

}  // namespace Game
