// subwindow_trip: the stars of a finished event fly into the box, which grows with them.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Engine/Tween/Tween.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/AudioManager.h"
#include "Game/UI/Shared/CoinProps.h"
#include "Game/UI/Travel/Trip/TripRules.h"
#include "Game/UI/Travel/Trip/subwindow_trip.h"

namespace Game {

using namespace Framework;

namespace {

constexpr float kFlightSeconds = 0.8f, kSecondStarDelay = 0.1f;
// Pointers to members let SetBoxStar fill the five separate props in one loop, in the order of the
// slots.
constexpr std::array<std::string TripProps::*, Trip::kStarSlots> kSlots{
    &TripProps::star1, &TripProps::star2, &TripProps::star3, &TripProps::star4, &TripProps::star5};

struct Component_star : Component<CoinProps> {
    static constexpr ComponentAttribute kComponent{"UIPrefab/component/star"};

    void SetIcon(const std::string& path) {
        Props->Set(&CoinProps::icon, path);
        SetProps();
    }
};

}  // namespace

// The pictures 0 to 2 are a star of that many points.
std::string subwindow_trip::StarPicture(int number) { return fmt::format("image/star/{}", number); }

// Levels count from 0 and skins from 1, so level 0 wears "level1".
std::string subwindow_trip::BoxSkin(int level) { return fmt::format("level{}", level + 1); }

void subwindow_trip::StarRewardClick() {
    Props->Set(&TripProps::reward, false);
    SetProps();
    // Taken before CollectPoints and kept in a local, because both flights still need the number
    // after the points are collected.
    const int points = Trip::PointsWon();
    Trip::CollectPoints();
    // SetBoxStar subtracts these points until their star lands, so the saved total runs ahead of
    // the box during a flight.
    pointsInFlight_ += points;
    Send(Win_Game, Msg_ShipProgress, 1);

    // The first star carries at most kPointsPerStar and a second one takes the rest. With two
    // points to a star, 4 points fly as 2 and 2, while 1 point flies alone. The step back to the
    // choice of events hangs on the first star.
    const int first = std::min(points, Trip::kPointsPerStar);
    FlyStar(first, [this] {
        // A player who reopened the window during the flight may be in the next event by now.
        if (!Trip::IsAt(TripStep::kChoosing)) return;
        openbtn->GetNode().SetActive(true);
        SetStep1();
    });
    if (const int second = points - first) After(this, kSecondStarDelay, [this, second] { FlyStar(second); });
}

void subwindow_trip::FlyStar(int points, Action onArrival) {
    Component_star& star = CreateComponent<Component_star>(*Transform);
    star.SetIcon(StarPicture(points));
    star.Transform->SetPosition(rewardbtn->GetNode().Position());
    MoveTo(*star.Transform, boxbtn->GetNode().Position(), kFlightSeconds)
        .OwnedBy(this)
        .OnComplete([this, &star, points, onArrival] {
            star.Destroy();
            // The points must leave the count before SetBoxStar runs, or the box would miss the
            // star that has just landed.
            pointsInFlight_ -= points;
            AudioManager::Inst().PlaySound(Sound::kPop);
            SetBoxStar();
            if (onArrival) onArrival();
        });
}

void subwindow_trip::SetBoxStar() {
    const int points = Trip::Record().rewardindex - pointsInFlight_;
    for (int slot = 0; slot < Trip::kStarSlots; ++slot) {
        // Each slot takes what the slots before it leave over. With two points to a star, 5 points
        // show as 2, 2, 1, 0 and 0.
        Props->Set(kSlots[slot],
                   StarPicture(std::clamp(points - slot * Trip::kPointsPerStar, 0, Trip::kPointsPerStar)));
    }
    SetBoxLevel(Trip::BoxLevel(points));
}

void subwindow_trip::SetBoxLevel(int level) {
    const bool full = level == kLastBoxLevel;
    road_aim->SetActive(!full);
    Props->Set(&TripProps::boxskin, BoxSkin(level));
    Props->Set(&TripProps::currenttext, full ? "UI262" : "UI234");
    Props->Set(&TripProps::btntext, full ? "UI263" : "UI253");
    SetProps();

    // The growth plays only when the level differs from the one last shown. InitWindow sets
    // shownBoxLevel_ beforehand, so merely opening the window does not trigger it.
    if (std::exchange(shownBoxLevel_, level) == level) return;
    Skeleton& box = boxbtn->GetNode().Child(0).Get<Skeleton>();
    box.PlayOnce("level_up", this, [&box] { box.Loop("idle"); });
}

void subwindow_trip::BoxbtnClick() { help->SetActive(true); }

void subwindow_trip::HCloseClick() { help->SetActive(false); }

}  // namespace Game
