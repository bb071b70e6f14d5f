// GridInit: the first island's parties and their hearts.
#include "Engine/AI/Blackboard.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/GridInit.h"
#include "Game/World/Shared/Purse.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Framework;

namespace {

constexpr ChildPath kDecoration{0};
constexpr ChildPath kHearts{0, 0};
constexpr ChildPath kHeartButton{0, 0, 0};
constexpr ChildPath kPinata{0, 8};
constexpr ChildPath kHeartAmount{1};

constexpr size_t kFewestGuests = 5;
constexpr int kShortestPause = 120, kLongestPause = 179;
constexpr float kCallSeconds = 2, kGatherSeconds = 20;
constexpr int kPartySeconds = 16;

// A heart is worth this share of a heart tap.
constexpr float kLeastShare = 0.3f, kMostShare = 0.7f;
constexpr int kRainSpread = 30, kTapSpread = 50;
constexpr float kHeartSeconds = 2, kTapPause = 0.1f;

}  // namespace

// Only the first island's grid gets here, so only its node needs the children that the paths above
// lead to.
void GridInit::StartParties() {
    IEnumeratorTool::StartCoroutine(this, SetTinyManMotion());
    GetNode().Child(kHeartButton).Get<Button>().onClick.Add(this, &GridInit::HeartClick);
}

Routine GridInit::SetTinyManMotion() {
    while (true) {
        // The upper bound of Int is exclusive, hence the + 1: the pause is 120 to 179 whole
        // seconds.
        co_await Seconds(static_cast<float>(Random().Int(kShortestPause, kLongestPause + 1)));
        // With too few guests the party is dropped, and a whole new pause is drawn before the next
        // try.
        if (DataAsset::Instance().LToyman.size() < kFewestGuests) continue;

        // The call stays on the shared board for two seconds, so whoever reads it later misses
        // this party. The decoration appears 22 seconds after the call went up.
        SharedBlackboard().Set(kParty, true);
        co_await Seconds(kCallSeconds);
        SharedBlackboard().Set(kParty, false);
        co_await Seconds(kGatherSeconds);

        Send(Win_Game, Msg_PartyIn);
        GetNode().Child(kDecoration).SetActive(true);
        // This runs alongside the wait below. It gives 16 hearts, at seconds 0 to 15, and so has
        // given its last one when the decoration goes at second 16.
        IEnumeratorTool::StartCoroutine(this, HeartAmount());
        co_await Seconds(kPartySeconds);
        Send(Win_Game, Msg_PartyOut);
        GetNode().Child(kDecoration).SetActive(false);
    }
}

Routine GridInit::HeartAmount() {
    for (int second = 0; second < kPartySeconds; ++second) {
        GiveHeart(kRainSpread);
        co_await Seconds(1);
    }
}

void GridInit::HeartClick() {
    AudioManager::Inst().PlaySound(Sound::kHeartTap);
    Button& button = GetNode().Child(kHeartButton).Get<Button>();
    // Locking the button for a tenth of a second limits tapping to about ten paid hearts a second.
    button.interactable = false;
    After(button, kTapPause, [&button] { button.interactable = true; });
    GetNode().Child(kPinata).Get<Animator>().SetTrigger("click");
    GiveHeart(kTapSpread);
    AnalysicManager::Inst().Report("111147", "window_main", "派对爱心", "click");
}

// The parameter hides the member of the same name, which concerns the drawing of targets and plays
// no part here.
void GridInit::GiveHeart(int spread) {
    const CoinType amount = GameManager::Mul(DataAsset::Instance().eHeart, Random().Float(kLeastShare, kMostShare));
    // The hearts are credited before the node exists. The node is for show, and its removal two
    // seconds later changes no balance.
    EarnHearts(amount);

    Node& heart = Spawn("ManPrefab/heart", GetNode().Child(kHearts));
    heart.Child(kHeartAmount).Get<Text>().text = GameManager::CoinTypetToString(amount);
    // A spread of 30 places the heart at a whole number from -30 to 29.
    heart.SetLocalPosition({static_cast<float>(Random().Int(-spread, spread)), 0, 0});
    After(heart, kHeartSeconds, [&heart] { heart.Destroy(); });
}

}  // namespace Game
