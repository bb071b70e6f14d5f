// The HUD: the trip's progress, the diamond advertisement's cooldown and the speed-up bar.
#include <fmt/core.h>

#include <utility>

#include "Engine/Runtime.h"
#include "Engine/UI/Image.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/LangManager.h"
#include "Game/UI/Screens/Hud/SpeedUpTimer.h"
#include "Game/UI/Screens/Hud/windows_game.h"
#include "Game/UI/Shared/Clock.h"

namespace Game {

using namespace Framework;

namespace {

// In the airship notice.
constexpr ChildPath kTripBar{0, 0};
constexpr ChildPath kTripText{0, 1};
constexpr ChildPath kBackMark{0, 2};
constexpr ChildPath kFirstTripHint{1};
// In the speed-up bar.
constexpr ChildPath kSpeedUpFill{1, 0};
constexpr ChildPath kSpeedUpText{1, 1};
// In the diamond advertisement's button.
constexpr ChildPath kCooldownText{0};

// The trip's length when the message brings no total.
constexpr int kDefaultTripSeconds = 120;

float Share(int part, int whole) {
    // A whole of zero gives an empty bar instead of a division by zero. Clamp01 keeps a part
    // outside the whole within the bar.
    return whole > 0 ? Clamp01(static_cast<float>(part) / static_cast<float>(whole)) : 0;
}

}  // namespace

void windows_game::ShipUI(bool shown) {
    ship_->SetActive(shown);
    ship_->Child(kFirstTripHint).SetActive(!DataAsset::Instance().shipdata.isshow);
    // Draws the bar at once instead of waiting for the next progress message.
    if (shown) ShipProgress(Msg_ShipProgress);
}

void windows_game::ShipProgress(const UIMessageData& total) {
    const DataAsset::ShipData& trip = DataAsset::Instance().shipdata;
    const bool choosing = trip.step == TripStep::kChoosing;
    // While the player is choosing, the time does not count, so a time of zero then does not mean
    // that the ship is back.
    const bool back = !choosing && trip.time <= 0;
    float& fill = ship_->Child(kTripBar).Get<Image>().fillAmount;
    std::string& text = ship_->Child(kTripText).Get<Text>().text;

    ship_->Child(kBackMark).SetActive(back);
    if (choosing || back) {
        fill = 1;
        text = LangManager::Inst().GetText(choosing ? "UI260" : "UI17");
    } else {
        const int seconds = total.HasData() ? total.GetData<int>() : kDefaultTripSeconds;
        // The bar shows the time gone, the text the time left: with 30 of 120 seconds left, (120 -
        // 30) / 120 fills 0.75.
        fill = Share(seconds - trip.time, seconds);
        text = ClockText(trip.time);
    }
}

void windows_game::Diabt() {
    diamondAd_->interactable = false;
    // Only one countdown may run, as a second would take off two seconds every second. The flag
    // falls again at the end of AdCD.
    if (!std::exchange(adCoolingDown_, true)) IEnumeratorTool::StartCoroutine(this, AdCD());
}

Routine windows_game::AdCD() {
    Text& countdown = diamondAd_->GetNode().Child(kCooldownText).Get<Text>();
    while (DataAsset::Instance().DiamondAdTime > 0) {
        // The time is counted down in DataAsset, not here, so Init of a new HUD can go on from
        // what is left. It drops before it is shown: 60 appears as 59 at once.
        countdown.text = ClockText(--DataAsset::Instance().DiamondAdTime);
        co_await Seconds(1);
    }
    countdown.text.clear();
    diamondAd_->interactable = true;
    adCoolingDown_ = false;
}

void windows_game::SetSpeedUp() { Service<SpeedUpTimer>().Start(); }

void windows_game::ShowSpeedUp() {
    // Runs on each change of the timer and once from Init. The bar empties as time runs out: 15 of
    // 30 seconds left fill 0.5.
    const SpeedUpTimer& timer = Service<SpeedUpTimer>();
    speedUp_->SetActive(timer.IsRunning());
    speedUp_->Child(kSpeedUpFill).Get<Image>().fillAmount = Share(timer.SecondsLeft(), SpeedUpTimer::kSeconds);
    speedUp_->Child(kSpeedUpText).Get<Text>().text = fmt::format("{}s", timer.SecondsLeft());
}

}  // namespace Game
