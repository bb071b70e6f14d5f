/*
 * Keeps the shown notices in a list whose order is their order on screen, and moves their nodes
 * with two tweens each, one sideways and one upwards. A notice joins at the bottom and slides in;
 * when one leaves, the rest close up while it slides out. The list changes at once and the nodes
 * follow, so Lists can be false for a notice still in sight.
 */
#include "Game/UI/Screens/Hud/NoticeColumn.h"

#include <algorithm>

#include "Engine/Scene/Node.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float kFirstSlotY = -195;
constexpr float kSlotHeight = 109;
constexpr float kShownX = 262;
constexpr float kHiddenX = 509;
constexpr float kSlideSeconds = 0.5f;

// Slots run downwards from 0: slot 2 lies at -195 - 2 * 109 = -413.
float SlotY(std::size_t slot) { return kFirstSlotY - kSlotHeight * static_cast<float>(slot); }

}  // namespace

bool NoticeColumn::Lists(const Node& notice) const { return std::ranges::count(NewsList, &notice) > 0; }

void NoticeColumn::SlideIn(Node& notice, Action arrived) {
    if (!Lists(notice)) {
        PutInSlot(notice, NewsList.size());
        NewsList.push_back(&notice);
    } else if (!arrived) {
        return;
    }
    Slide(notice, kShownX, std::move(arrived));
}

void NoticeColumn::SlideOut(Node& notice) {
    if (std::erase(NewsList, &notice) == 0) return;
    for (std::size_t slot = 0; slot < NewsList.size(); ++slot) {
        Tween& upwards = moves_[NewsList[slot]].upwards;
        upwards.Kill();
        upwards = MoveLocalYTo(*NewsList[slot], SlotY(slot), kSlideSeconds);
    }
    // Once out of sight, the notice is parked at the height of the top slot.
    Slide(notice, kHiddenX, [this, &notice] { PutInSlot(notice, 0); });
}

// The slide before is called off, or its end would move a notice that has come back on top of another.
void NoticeColumn::Slide(Node& notice, float x, Action done) {
    Tween& sideways = moves_[&notice].sideways;
    sideways.Kill();
    sideways = MoveLocalXTo(notice, x, kSlideSeconds);
    if (done) sideways.OnComplete(std::move(done));
}

void NoticeColumn::PutInSlot(Node& notice, std::size_t slot) {
    // A closing-up move still under way would pull the notice off the height set here.
    moves_[&notice].upwards.Kill();
    Vec3 place = notice.LocalPosition();
    place.y = SlotY(slot);
    notice.SetLocalPosition(place);
}

}  // namespace Game
