// GameManager: recruiting people.
#include "Engine/Animation/Animator.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/People/ManController.h"
#include "Game/World/People/TinyManAI.h"
#include "Game/World/Rewards/SpeedUpController.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Framework;

namespace {

constexpr ChildPath kCan{0};  // on the first island
constexpr float kBirthDepth = -1, kBirthSeconds = 1;

// Counts of 1 and 2 give fixed prices and ignore the old one. Any other count multiplies: {10, 1}
// becomes 60 or 90 at level 1, before Mul normalises it.
CoinType NextPrice(CoinType price, int people) {
    constexpr CoinType kSecondPerson{2, 1}, kThirdPerson{10, 1};
    constexpr float kFastFactor = 6, kSlowFactor = 9;
    if (people == 1) return kSecondPerson;
    if (people == 2) return kThirdPerson;
    return GameManager::Mul(price, GameManager::GeGameSpeedtring() == "fast" ? kFastFactor : kSlowFactor);
}

// Changes the stored incomes for good. SecCoin is stale afterwards, so callers must follow with
// SetSecCoin.
void MultiplyCoins(float factor) {
    for (DataAsset::Scenes& building : DataAsset::Instance().LScenes) {
        building.coin = GameManager::Mul(building.coin, factor);
    }
}

// Takes the name by value, because the routine outlives the call and a reference could dangle
// after the wait.
Routine InitTinyMan(std::string name) {
    co_await Seconds(kBirthSeconds);
    // His index is his place in the world: another person may have been recruited while he was on his way.
    TinyManAI& person = TinyManAI::Create();
    person.onBorn(name, person.GetNode().SiblingIndex());
}

}  // namespace

// The paid way to recruit. hCost has to be reported and subtracted before NextPrice replaces it;
// the rest is shared with people who cost nothing.
void GameManager::CreateMan(int index, const std::string& name, float gold, float heart) {
    DataAsset& data = DataAsset::Instance();
    AnalysicManager::Inst().Event_FireBase("fimaly_window", "创建小人", std::to_string(index), 0, 0, "",
                                           "coin:" + CoinTypetToString(data.hCost));
    data.Coin = Sub(data.Coin, data.hCost);
    data.hCost = NextPrice(data.hCost, GetTotalMan());
    CreateSpecialMan(name, gold, heart);
}

// `gold` and `heart` are factors, not amounts. Population and income change at once, while the
// person appears only after the camera move and a further second.
void GameManager::CreateSpecialMan(const std::string& name, float gold, float heart) {
    DataAsset& data = DataAsset::Instance();
    data.eHeart = Mul(data.eHeart, heart);
    MultiplyCoins(gold);
    ++data.Population;
    Send(Win_Game, Msg_Coin, true);
    Send(Win_Game, Msg_Population, true);
    Send(Win_Game, Msg_Hide);
    SetChatGuid(true);
    SetSecCoin();
    UpdateAchievement(AchievementKind::kRecruit);
    UpdateQuest(QuestKind::kRecruit);

    Node& can = Island1->Child(kCan);
    // `can` is also the owner, so the reference captured here is valid whenever the callback runs.
    // The name is copied, since the caller's string may be gone by then.
    LookAt(can, kBirthDepth, can, [&can, name] {
        can.Get<Animator>().SetTrigger("create");
        IEnumeratorTool::StartCoroutine(can, InitTinyMan(name));
        const Node& balloon = WorldRoot().Child(WorldPart::kBalloon);
        if (balloon.ActiveInHierarchy()) balloon.Get<SpeedUpController>().CreateMan();
    });
}

int GameManager::GetTotalMan() { return static_cast<int>(DataAsset::Instance().LToyman.size()); }

void GameManager::TinyManMissonComplete(int index) { ManController::Of(index)->onMissonComplete(); }

// Multiplies first and sums afterwards, so the total per second includes the new factor.
void GameManager::RaiseIncome(float factor) {
    MultiplyCoins(factor);
    SetSecCoin();
}

}  // namespace Game
