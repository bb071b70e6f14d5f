// ScenesController: the cycle of coins, and the upgrades as they show on the building.
#include "Game/World/Buildings/ScenesController.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Particles.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Render/Font.h"
#include "Engine/Scene/Settings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/ConfigData.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/GuideManager.h"
#include "Game/World/Buildings/BuildingParts.h"
#include "Game/World/Shared/Purse.h"

namespace Game {

using namespace Framework;
using namespace BuildingPart;
using GuideState = DataAsset::GuideState;

void ScenesController::Load(Settings& settings) {
    settings.Read("id", id);
    settings.Read("collectindex", collectindex);
}

void ScenesController::Awake() {
    progress = Part(kProgressBar).Get<Image>();
    rate = Part(kRateLabel).Get<Text>();
    btn = Part(kCoinButton).Get<Button>();
    unlockbtn = Part(kUnlockButton).Get<Button>();
    btn->onClick.Add(this, &ScenesController::onGoldReady);
    unlockbtn->onClick.Add(this, &ScenesController::onUnlockClick);
    BindCollectibles();
}

// Only a building with a star and a "collect" child resumes its collectibles. A wait with time
// left goes on from the saved seconds; one that has run out puts an item at the door at once.
void ScenesController::InitScene() {
    const bool starred = Record().s_level > 0;
    UseStandardFont();
    Part(kCover).SetActive(false);
    Part(kVisuals).SetActive(true);
    Part(kStarDressing).SetActive(starred);
    StartWork();
    if (!starred || !collect) return;
    time.Left() > 0 ? NextCollect() : NewCollect();
}

void ScenesController::UseStandardFont() { rate->font = VnResources::Load<Font>("font/Sans"); }

// A building without a star waits for a tap before each cycle.
void ScenesController::StartWork() {
    Part(kPanel).SetActive(true);
    SetCoin(1);
    const Tween fill = TweenValue(this, 0, 1, Record().time, [this](float share) { progress->fillAmount = share; });
    // One sequence serves all cycles: it is built here, rewound, and started again by StartCycle.
    // It takes the record's time now, so a later change of that time would not reach it.
    mSequence = Sequence(this).Append(fill.SetEase(Ease::Linear)).AppendCallback([this] { onFinshGold(); }).Keep();
    mSequence.Rewind();
    working_ = true;
    if (Record().s_level > 0) StartCycle();
}

void ScenesController::StartCycle() {
    ShowProgress(true);
    mSequence.Restart();
    rise = Record().coin;
}

void ScenesController::ShowProgress(bool producing) {
    Part(kProgressGroup).SetActive(producing);
    Part(kCoinButton).SetActive(!producing);
    if (id == 0 && DataAsset::Instance().Sguide == GuideState::step3) Part(kCoinHint).SetActive(!producing);
}

void ScenesController::onGoldReady() {
    AudioManager::Inst().PlaySound(Sound::kGold1);
    GuideManager::Inst().ChangeFSMState("step1Tostep2");
    StartCycle();
}

// Pays before StartCycle reloads `rise`. A building without a star then stops at its coin button,
// but only at normal speed: at scale 2 it runs on by itself, and back at 1 it stops after the
// cycle in hand.
void ScenesController::onFinshGold() {
    progress->fillAmount = 0;
    EarnCoins(rise);
    if (Record().s_level <= 0 && mSequence.TimeScale() == 1) {
        ShowProgress(false);
    } else {
        StartCycle();
    }
}

void ScenesController::SetTimeScale(float scale) {
    // Before StartWork there is no sequence to scale.
    if (!working_) return;
    mSequence.SetTimeScale(scale);
    for (const auto& figure : Part(kVisuals).Children()) figure->Get<Skeleton>().timeScale = scale;
    // A building without a star may be waiting for its tap, so a change of speed starts its cycle,
    // from an empty bar if one was running.
    if (Record().s_level == 0) StartCycle();
    Part(kSpeedBadge).SetActive(scale != 1);
}

// Reloads `rise` unscaled, so an upgrade in mid-cycle is paid when that cycle ends. With 10 coins
// and a factor of 2 the label shows 20, while onFinshGold still hands 10 to EarnCoins.
void ScenesController::SetCoin(float factor) {
    rise = Record().coin;
    rate->text = GameManager::CoinTypetToString(GameManager::Mul(rise, factor));
}

// The record must hold the new coins before this call, since SetCoin reads them from there.
void ScenesController::onUpdate() {
    Part(kSparks).Get<Particles>().Play();
    SetCoin(1);
}

void ScenesController::UpdateScene() {
    AnalysicManager::Inst().Event_Ca(ConfigData::Instance().Adjust_Scene_Update.at(id));
    Part(kBurst).Get<ClipPlayer>().Play();
    // The dressing tells the first star, since a second may have been bought while the camera was on its way.
    if (!Part(kStarDressing).Active()) {
        Part(kStarDressing).SetActive(true);
        if (collect && id == 0) {
            NewCollect();
            // Shown here as well, because NewCollect shows it only while no collectible has been
            // counted.
            Part(kHint).SetActive(true);
        } else if (collect) {
            NextCollect();
        }
    }
    SetCoin(1);
    // A building that stood at its coin button starts without a tap, and its star keeps it going
    // from then on.
    if (!mSequence.IsPlaying()) StartCycle();
}

}  // namespace Game
