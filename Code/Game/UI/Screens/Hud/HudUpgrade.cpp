// The HUD: the panel that offers one affordable worker upgrade.

#include <optional>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/GuideManager.h"
#include "Game/UI/Screens/Hud/PressdBtn.h"
#include "Game/UI/Screens/Hud/windows_game.h"
#include "Game/UI/Shared/LevelText.h"
#include "Game/World/Buildings/Buildings.h"

namespace Game {

using namespace Framework;

namespace {

constexpr float kGainOfALevel = 0.1f;

CoinType Distance(CoinType a, CoinType b) {
    // The larger amount comes first, so the result is the size of the gap, whichever way round the
    // two are given.
    return GameManager::Greaterthan(a, b) ? GameManager::Sub(a, b) : GameManager::Sub(b, a);
}

// Of the affordable upgrades, the one priced nearest to the one bought last. A tie goes to the later building.
std::optional<int> ChooseWorker(const DataAsset& data) {
    std::optional<int> chosen;
    // Holds nothing of use until `chosen` is set, which is why the comparison below asks for
    // `chosen` first.
    CoinType best;
    for (int i = 0; i < std::ssize(data.LScenes); ++i) {
        const CoinType cost = data.LScenes[i].m_cost;
        if (!GameManager::Greaterthan(data.Coin, cost)) continue;
        // With 100 paid last and costs of 70 and 120 affordable, the gaps are 30 and 20, so the
        // upgrade for 120 is offered.
        const CoinType distance = Distance(data.newclick, cost);
        if (chosen && !GameManager::Greaterthan(best, distance)) continue;
        chosen = i;
        best = distance;
    }
    return chosen;
}

}  // namespace

void windows_game::SetUpgrade() {
    const DataAsset& data = DataAsset::Instance();
    const std::optional<int> chosen = ChooseWorker(data);
    upgradebtn->interactable = chosen.has_value();
    Bottom->Get<Animator>().SetFlag("isShow", chosen.has_value());
    // `index` keeps its old building here. That does no harm to pressedUpgradeWorker, which stops
    // at the disabled button.
    if (!chosen) return;

    index = *chosen;
    const DataAsset::Scenes& building = data.LScenes[index];
    // The rise on show is a tenth of the building's coin: 500 gives 50.
    const CoinType gain = GameManager::Mul(building.coin, kGainOfALevel);
    Props->Set(&BaseNumProps::portrait, WorkerPicture(index));
    Props->Set(&BaseNumProps::level, LevelText(building.m_level));
    Props->Set(&BaseNumProps::name, building.wname);
    Props->Set(&BaseNumProps::rise, "+" + GameManager::CoinTypetToString(gain));
    Props->Set(&BaseNumProps::cost, GameManager::CoinTypetToString(building.m_cost));
}

void windows_game::onUpgradeWorker() {
    // A hold upgrades through Msg_Upgrade, so with the flag set the click adds no further upgrade
    // and does not move the guide on.
    if (upgradebtn->GetNode().Get<PressdBtn>().pressdflag) return;
    pressedUpgradeWorker();
    GuideManager::Inst().ChangeFSMState("step2Tostep3");
}

void windows_game::pressedUpgradeWorker() {
    // Msg_Upgrade does not come through the button's own click, so the check is needed here too:
    // it ends the upgrades of a hold once nothing is affordable.
    if (!upgradebtn->interactable) return;
    AudioManager::Inst().PlaySound(Sound::kUp);
    upgradebtn->GetNode().Get<ClipPlayer>().Play();
    GameManager::Inst().UpdateWorker(index);
}

}  // namespace Game
