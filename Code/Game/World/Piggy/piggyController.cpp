/*
 * Runs the insect island's lock and its piggy bank, whose count and gold live in the saved data
 * behind Bank(). A coin changes that data through Deposit when it sets off, and GetCoin shows the
 * result when it arrives, so the picture may lag behind the saved state. ShowFill draws the bar
 * and the resting pig from the saved state, and the other methods come back to it after each
 * change. PullCoin empties the bank into the player's coins and then starts the show.
 */
#include "Game/World/Piggy/piggyController.h"

#include <algorithm>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Saves.h"
#include "Game/Data/Skins.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Piggy/Bank.h"
#include "Game/World/Shared/GetCoinMsg.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Framework;

namespace {

constexpr ChildPath kBank{1};
constexpr ChildPath kFillBar{1, 0, 0};
constexpr ChildPath kFill{1, 0, 0, 0};
constexpr ChildPath kBankButton{1, 0, 1};
constexpr ChildPath kClaimLabel{2, 0};
constexpr ChildPath kLock{2, 1};
constexpr ChildPath kUnlockButton{2, 1, 0, 1};

constexpr float kIncomeSecondsPerCoin = 20;
constexpr float kGulpSpeed = 5;
constexpr int kMostFlyingCoins = 20;

}  // namespace

piggyController& piggyController::OfIsland() { return InsectIsland().Get<piggyController>(); }

Skeleton& piggyController::Pig() const { return GetNode().Child(kBank).Get<Skeleton>(); }

void piggyController::Start() {
    GetNode().Child(kBankButton).Get<Button>().onClick.Add(this, &piggyController::ButtonClick);
    GetNode().Child(kUnlockButton).Get<Button>().onClick.Add(this, &piggyController::UnlockClick);
}

void piggyController::onInit() {
    if (DataAsset::Instance().RewardIndex > UnlockStage::kInsectIsland) {
        ShowBank();
    } else {
        GetNode().Child(kLock).SetActive(true);
    }
}

void piggyController::Unlockisand() {
    GetNode().Child(kLock).SetActive(false);
    ShowBank();
    GameManager::Inst().CreateInsect(0);
}

void piggyController::SetUnlockUIAim(bool can) { ShowUnlockHint(GetNode().Child(kLock), can); }

// This only opens the confirmation. The island's look changes in Unlockisand.
void piggyController::UnlockClick() { LoadAndSend(Win_Confirm, Msg_Confirm); }

void piggyController::ButtonClick() {
    LoadAndSend(Win_Piggy, Msg_Piggy);
    AnalysicManager::Inst().Report("111133", "inscene", "存钱罐点击", "PiggyBank_click");
}

void piggyController::ShowBank() {
    GetNode().Child(kBank).SetActive(true);
    Pig().SetSkin(SkinOf(Bank().Level));
    ShowFill();
}

// The bar, and the pig at rest.
void piggyController::ShowFill() {
    GetNode().Child(kFill).Get<Image>().fillAmount = Bank().Fill();
    // A full bank hides its bar, and the pig changes to its "full" loop.
    GetNode().Child(kFillBar).SetActive(!Bank().IsFull());
    // GetCoin raises the speed to 5, so it has to be set back for the resting loop.
    Pig().timeScale = 1;
    Pig().Loop(Bank().IsFull() ? "full" : "idle");
}

void piggyController::Deposit() {
    CardsData::PiggyData& bank = Bank();
    if (bank.IsFull()) return;
    ++bank.Current;
    // A coin is valued at the income of the moment it is deposited: with SecCoin at 3 it adds 60.
    // Later changes of income do not touch the gold already held.
    bank.gold = GameManager::Add(bank.gold, GameManager::Mul(DataAsset::Instance().SecCoin, kIncomeSecondsPerCoin));
    MarkSpentOrGranted();
}

void piggyController::GetCoin() {
    ShowFill();
    // ShowFill has already started the "full" loop, which a gulp would interrupt.
    if (Bank().IsFull()) return;
    Pig().timeScale = kGulpSpeed;
    Pig().ClearAnimation();
    // When the gulp ends, ShowFill restores the normal speed and picks the loop again.
    Pig().PlayOnce("collect", this, [this] { ShowFill(); });
}

void piggyController::LevelUp() {
    // The level is not raised here: the skin is taken from the Level that the bank holds by now.
    GetCoin();
    Pig().SetSkin(SkinOf(Bank().Level));
}

// The HUD is not told: each flying coin refreshes its counter when it lands. What the coins carry is paid before they
// set off, so that a save made during their flight holds it.
void piggyController::PullCoin(int d) {
    DataAsset& data = DataAsset::Instance();
    // Both fields are emptied as they are read, so a second call finds nothing more to pay. The
    // payout below works on these copies.
    const CoinType gold = std::exchange(Bank().gold, {});
    const int coins = std::exchange(Bank().Current, 0);
    const int flying = std::min(coins, kMostFlyingCoins);
    // The flying coins carry a bonus on top of the gold, and `d` does not multiply it. With 35
    // coins in the bank 20 fly, which adds 400 times SecCoin.
    const CoinType carried = GameManager::Mul(data.SecCoin, kIncomeSecondsPerCoin * static_cast<float>(flying));
    data.Coin = GameManager::Add(GameManager::Add(data.Coin, GameManager::Mul(gold, static_cast<float>(d))), carried);
    MarkSpentOrGranted();
    // The bank is empty by now, so this shows an empty bar and the idle pig.
    ShowFill();

    Node& label = GetNode().Child(kClaimLabel);
    label.Child(0).Get<Text>().text = GameManager::CoinTypetToString(gold);
    label.Get<ClipPlayer>().Play();
    AudioManager::Inst().PlaySound(Sound::kGold2);

    const Vec3 from = Camera::Main()->WorldToScreen(GetNode().Child(kBank).Position());
    for (int i = 0; i < flying; ++i) Send(Win_Game, Msg_CoinAnim, GetCoinMsg{from, i});
}

}  // namespace Game
