// subwindow_insect: caring for eggs, training insects, and the progress bar.
#include <fmt/core.h>

#include <algorithm>

#include "Engine/UI/Image.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/ConfigData.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/UI/Collection/Insects/InsectChat.h"
#include "Game/UI/Collection/Insects/subwindow_insect.h"
#include "Game/UI/Shared/DiamondOffer.h"
#include "Game/World/Insects/InsectAI.h"

namespace Game {

using namespace Framework;
using namespace Insects;

namespace {

constexpr int kPriceStep = 5;
constexpr int kCareGain = 35, kWrongCareLoss = 15;
constexpr int kTrainingGainStep = 6;

constexpr int kToolMask = 1;
constexpr float kCooldownSeconds = 5;
constexpr float kTipSeconds = 0.5f;
constexpr float kBarStepSeconds = 0.001f;

// Tool 1 gives kFire, tool 2 the enumerator one above it and so on, so the care sounds must stay
// consecutive and in tool order.
Sound CareSound(int tool) { return static_cast<Sound>(static_cast<int>(Sound::kFire) + tool - 1); }

}  // namespace

// Button 3 costs 5 * 3 = 15 diamonds at the speed "fast" and 5 * 4 = 20 otherwise.
int subwindow_insect::ToolPrice(int button) {
    return kPriceStep * (GameManager::GeGameSpeedtring() == "fast" ? button : button + 1);
}

void subwindow_insect::onToolClick(int tool) {
    AnalysicManager::Inst().Report("111111", kAnalyticsPage, "昆虫道具", std::to_string(tool));
    const bool isEgg = IsEgg(Selected());
    // Care for eggs is free. A refused payment leaves here, so no cooldown starts and the record
    // is untouched.
    if (!isEgg && !PayFor(tool)) return;
    StartCooldown();
    if (isEgg) {
        CareForEgg(tool);
    } else {
        Train(tool);
    }
}

bool subwindow_insect::PayFor(int button) {
    int& diamonds = DataAsset::Instance().Diamond;
    if (diamonds >= ToolPrice(button)) {
        diamonds -= ToolPrice(button);
        Send(Win_Game, Msg_Diamond);
        return true;
    }
    // The guided training must not fail for want of diamonds.
    if (guid2->ActiveInHierarchy()) return true;
    // Further taps during the tip return false without starting a second TipDis, so the offer
    // comes once.
    if (!isTip) {
        isTip = true;
        tip->SetActive(true);
        IEnumeratorTool::StartCoroutine(this, TipDis());
    }
    return false;
}

Routine subwindow_insect::TipDis() {
    co_await Seconds(kTipSeconds);
    tip->SetActive(false);
    OfferDiamonds();
    isTip = false;
}

void subwindow_insect::StartCooldown() {
    const auto showMasks = [this](float left) {
        for (const auto& item : btnlist->Children()) {
            Node& mask = item->Child(kToolMask);
            mask.Get<Image>().fillAmount = left;
            mask.SetActive(left > 0);
        }
    };
    // Drawn full at once, without waiting for the tween's first step. The tween then lowers the
    // value evenly, to 0.5 after 2.5 s, and at 0 the masks are switched off.
    showMasks(1);
    // The guide can use a tool while the last cooldown still runs.
    cooldown_.Kill();
    cooldown_ = TweenValue(this, 1, 0, kCooldownSeconds, showMasks).SetEase(Ease::Linear);
}

void subwindow_insect::CareForEgg(int tool) {
    const ConfigData& config = ConfigData::Instance();
    AudioManager::Inst().PlaySound(CareSound(tool));
    scene->PlayOnce(config.SceneAim.at(tool - 1), this, [this] {
        scene->ClearAnimation();
        // The need is read again when the animation ends. After wrong care, or if a new need has
        // come up meanwhile, the egg keeps its animation and the level button is left alone.
        if (Selected().eggstate != kNoNeed) return;
        egg->Loop(EggAnimation(kNoNeed));
        ShowLevelButton(Selected().time >= kFullProgress);
    });

    const int need = Selected().eggstate;
    if (tool == need) {
        ClearRowTip();
        // The egg in the first row fills up with one right care, whatever its progress was.
        AddProgress(insectindex == 0 ? kFullProgress : kCareGain);
        Selected().eggstate = kNoNeed;
        SelectedOnIsland().EggResume();
        egg->PlayOnce(config.EggAim.at(tool - 1));
        Say(ChatLine(InsectChat::kRightCare, tool));
    } else if (need != kNoNeed) {
        AddProgress(-kWrongCareLoss);
        Say(ChatLine(InsectChat::kWrongCare, need));
    } else {
        Say(ChatLine(InsectChat::kNeedlessCare, tool));
    }
}

void subwindow_insect::Train(int button) {
    AudioManager::Inst().PlaySound(Sound::kEat);
    ClearRowTip();
    // SceneAim lists the care animations first, so training button 1 uses the entry at index
    // kToolCount.
    scene1->PlayOnce(ConfigData::Instance().SceneAim.at(kToolCount + button - 1), this, [this] {
        scene1->ClearAnimation();
        role->Loop(InsectAnimation(Selected(), Pose::kIdle));
        ShowLevelButton(Selected().time >= kFullProgress);
    });
    role->Loop(InsectAnimation(Selected(), Pose::kHappy));

    // Read before InsectMissionResume, since both the gain and the reply depend on it. Button 2
    // gains 6 * 2 = 12, or 24 if the insect had asked.
    const bool asked = Selected().eggstate != kNoNeed;
    int gain = kTrainingGainStep * button * (asked ? 2 : 1);
    // A lone insect at level 1 fills its bar in one training, whichever button was used.
    if (DataAsset::Instance().LInsect.size() == 1 && Selected().level == 1) {
        Send(Win_Game, Msg_RewardIn);
        gain = kFullProgress;
    }
    AddProgress(gain);
    if (asked) SelectedOnIsland().InsectMissionResume();
    Say(ChatLine(asked ? InsectChat::kRequestMet : InsectChat::kTrained, button));
}

void subwindow_insect::ClearRowTip() {
    Props->Change(&InsectProps::Itemlist)[insectindex].Set(&InsectItemProps::tip, false);
    SetProps();
}

// The record changes at once, and the bar catches up.
void subwindow_insect::AddProgress(int amount) {
    int& progress = Selected().time;
    StopProgressBar();
    // The routine must receive the progress from before the change below. With 10 and a loss of
    // 15, the bar counts from 9 down to 0 while the record goes to 0 at once.
    Routine bar = amount > 0 ? ExpMisson(amount, progress) : ExpMisson1(-amount, progress);
    barRoutine_ = IEnumeratorTool::StartCoroutine(this, std::move(bar));
    progress = std::clamp(progress + amount, 0, kFullProgress);
}

void subwindow_insect::ShowProgress(int value) {
    Props->Set(&InsectProps::fillamout, static_cast<float>(value) / kFullProgress);
    Props->Set(&InsectProps::num, fmt::format("{}/{}", value, kFullProgress));
    SetProps();
}

// Without this an older routine would go on writing its numbers over the new ones. The reset keeps
// the same routine from being stopped twice.
void subwindow_insect::StopProgressBar() {
    if (barRoutine_) IEnumeratorTool::StopCoroutine(*barRoutine_);
    barRoutine_.reset();
}

Routine subwindow_insect::ExpMisson(int amount, int start) {
    for (int value = start + 1; value <= std::min(start + amount, kFullProgress); ++value) {
        ShowProgress(value);
        co_await Seconds(kBarStepSeconds);
    }
}

Routine subwindow_insect::ExpMisson1(int amount, int start) {
    for (int value = start - 1; value >= std::max(start - amount, 0); --value) {
        ShowProgress(value);
        co_await Seconds(kBarStepSeconds);
    }
}

}  // namespace Game
