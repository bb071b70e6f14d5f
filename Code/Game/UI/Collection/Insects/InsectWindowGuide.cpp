// subwindow_insect: the guide through the first hatch and the first training, and the burst of coins.
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/UI/Text.h"
#include "Game/Managers/LangManager.h"
#include "Game/UI/Collection/Insects/InsectChat.h"
#include "Game/UI/Collection/Insects/subwindow_insect.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;

namespace {

constexpr int kGuideButton = 0;
constexpr ChildPath kFirstGuideText{1, 0};
constexpr ChildPath kToolGuideText{0, 1, 0};

constexpr int kCoinButton = 1;
// Coin 0 flies for 0.3 s, coin 1 for 0.5 s and coin 2 for 0.7 s, so the coins land one after the
// other in child order.
constexpr float kFirstFlightSeconds = 0.3f, kFlightSecondsStep = 0.2f;
constexpr float kIncomeSecondsPaid = 1500;
// From the windows' layer.
constexpr const char* kHudCoin = "MainGameUI(Clone)/Top/BG/coin";

void SetText(Node& label, const std::string& key) { label.Get<Text>().text = LangManager::Inst().GetText(key); }

}  // namespace

void subwindow_insect::InitGuide() {
    guid1->Child(kGuideButton).Get<Button>().onClick.Add(this, &subwindow_insect::guid1click);
    guid2->Child(kGuideButton).Get<Button>().onClick.Add(this, &subwindow_insect::guid2click);
    guid3->Child(kGuideButton).Get<Button>().onClick.Add(this, &subwindow_insect::guid3click);
    for (const auto& coin : gold->Children()) {
        coin->Child(kCoinButton).Get<Button>().onClick.Add(this, &subwindow_insect::CollectGold);
    }
    // Set here rather than by the template, whose fixed texts would replace those for the hatched insect.
    SetText(guid1->Child(kFirstGuideText), "Insects.GuideEgg");
    SetText(guid2->Child(kToolGuideText), "Insects.GuideWarm");
}

// Serves both rounds of the guide. In the first the front record is still an egg and the text from
// InitGuide stays; in the second it has hatched, and the text changes to the one for an insect.
void subwindow_insect::guid1click() {
    guid1->SetActive(false);
    guid2->SetActive(true);
    if (!Insects::IsEgg(DataAsset::Instance().LInsect.front())) SetText(guid2->Child(kToolGuideText), "Stu32");
}

void subwindow_insect::guid2click() {
    // Runs before guid2 is hidden, because PayFor lets the training through without enough
    // diamonds only while guid2 is active.
    onToolClick(1);
    guid2->SetActive(false);
}

void subwindow_insect::guid3click() {
    guid3->SetActive(false);
    onClickLevelUp();
}

void subwindow_insect::GuideToTraining() {
    guid1->SetActive(true);
    SetText(guid1->Child(kFirstGuideText), "Stu31");
    Say(AnyChatLine(InsectChat::kRequest));
}

void subwindow_insect::CollectGoldIfShown() {
    if (gold->ActiveInHierarchy()) CollectGold();
}

void subwindow_insect::CollectGold() {
    // Stores true and tests the old value, so a second tap or a page change during the flight
    // cannot start another payout. PayGold clears the flag.
    if (std::exchange(collecting_, true)) return;
    AudioManager::Inst().PlaySound(Sound::kGold2);
    if (guid4->Active()) {
        guid4->SetActive(false);
        GuideToTraining();
    }

    Node& counter = Transform->Parent()->At(kHudCoin);
    for (int i = 0; i < gold->ChildCount(); ++i) {
        Node& coin = gold->Child(i);
        // The last child has the longest flight, so its landing means that the others have landed
        // too, and the whole burst is paid for once.
        const bool last = i == gold->ChildCount() - 1;
        coin.Child(kCoinButton).Get<Button>().interactable = false;
        MoveTo(coin, counter.Position(), kFirstFlightSeconds + kFlightSecondsStep * static_cast<float>(i))
            .OwnedBy(&counter)
            .OnComplete([this, &coin, &counter, last] {
                coin.SetActive(false);
                counter.At("circle").Get<ClipPlayer>().Play();
                if (last) PayGold();
            });
    }
}

// SecCoin is read when the last coin lands, not at the tap, so a change of income during the
// flight counts.
void subwindow_insect::PayGold() {
    collecting_ = false;
    gold->SetActive(false);
    for (const auto& coin : gold->Children()) coin->SetActive(true);
    GainCoins(GameManager::Mul(DataAsset::Instance().SecCoin, kIncomeSecondsPaid));
}

}  // namespace Game
