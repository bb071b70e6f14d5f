/*
 * Moves the scroll view to whole pages and lifts the island at the centre. A drag or a page button
 * ends in ChangePage, which settles the page number, reports it to the window and starts both the
 * snap and the short tweens of the islands' heights. Update then drives the snap frame by frame;
 * with no snap under way, it sets the heights from the scroll position instead. Start has to run
 * before pages are changed, because it finds the content node and the centre line.
 */
#include "Game/UI/Travel/Airship/ScrollPageTool.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Engine/Runtime.h"
#include "Engine/Scene/Settings.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/Limits.h"

namespace Game {

using namespace Framework;

namespace {

constexpr float SCROLL_SMOOTH_TIME = 0.1f;
constexpr float kSnapDistance = 0.01f;

// An island rises as it comes within kReach of the centre line.
constexpr float kReach = 368;
constexpr float kRise = 80;
constexpr float kRiseSeconds = 0.1f;

// A slot's child, and the two texts under that. The way to the showroom shows on the island in the middle alone, as
// a neighbour's would be cut off by the map's edge.
constexpr int kIsland = 0;
constexpr int kTexts[] = {1, 2};
constexpr const char* kShowroomTag = "showroom";

// A share of 0 is an island at rest with its texts invisible, 1 is fully raised. At 0.5 it stands
// 40 units up, with texts at half opacity. The tag is optional, hence the null check.
void Raise(Node& slot, float share) {
    Node& island = slot.Child(kIsland);
    island.offset.y = share * kRise;
    for (const int text : kTexts) island.Child(text).opacity = share;
    if (Node* tag = island.Find(kShowroomTag)) tag->opacity = share;
}

}  // namespace

void ScrollPageTool::Load(Settings& settings) {
    settings.Read("pageLastButton", pageLastButton);
    settings.Read("pageNextButton", pageNextButton);
    settings.Read("pageNumText", pageNumText);
    settings.Read("itemConnect", itemConnect);
    settings.Read("scrollRect", scrollRect);
    settings.Read("m_dragNum", m_dragNum);
    settings.Read("buttonPageEnable", buttonPageEnable);
    if (int window = 0; settings.Read("window", window)) window_ = static_cast<WinEnum>(window);
}

void ScrollPageTool::Start() {
    content = GetNode().Child({0, 0});
    // The first slot marks the centre line only while the content is still unscrolled, so this is
    // measured before any page change.
    MindPos = XOf(content->Child(0));
    InitManager(kTripIslandCount);
    ChangePageText(m_nowPage);
}

// The map may have been hidden between two pages.
void ScrollPageTool::OnEnable() {
    // Until Start has run there is no content and nothing to snap to.
    if (content) StartSnap();
}

void ScrollPageTool::InitManager(int pageCount) {
    RegistEvent();
    m_pageCount = std::max(pageCount, 1);
    // Five pages lie 0.25 apart, at 0, 0.25 and so on up to 1. A single page gets 0, which avoids
    // a division by zero.
    m_pageAreaSize = m_pageCount > 1 ? 1.0f / static_cast<float>(m_pageCount - 1) : 0;
}

void ScrollPageTool::InitManager(int itemCount, float columns, float rows, bool resize, int startPage) {
    const int perPage = std::max(static_cast<int>(columns * rows), 1);
    // Rounds up: 13 items at 12 to a page give (13 + 11) / 12 = 2 pages.
    InitManager((itemCount + perPage - 1) / perPage);
    ChangePage(startPage, true);
    if (!resize || !itemConnect) return;
    const Grid& grid = *itemConnect;
    content->size = {columns * (grid.cell.x + grid.spacing.x) * static_cast<float>(m_pageCount),
                     rows * grid.cell.y + grid.padding.top + grid.padding.bottom + (rows - 1) * grid.spacing.y};
}

void ScrollPageTool::RegistEvent() {
    // InitManager may run more than once, and a second pair of handlers would turn two pages for
    // one click.
    if (std::exchange(isRegistEvent, true)) return;
    if (pageLastButton) pageLastButton->onClick.Add(this, [this] { Paging(-1); });
    if (pageNextButton) pageNextButton->onClick.Add(this, [this] { Paging(1); });
}

void ScrollPageTool::Paging(int direction) {
    const int page = std::clamp(m_nowPage + (direction < 0 ? -1 : 1), 0, m_pageCount - 1);
    if (page != m_nowPage) ChangePage(page, true);
}

void ScrollPageTool::OnBeginDrag(const PointerEvent&) {
    // Stops the spring, which would otherwise pull against the finger. The islands' buttons go off
    // as well, and this class does not turn them on again.
    scrollNeedMove = false;
    scrollTargetValue = 0;
    for (const auto& slot : content->Children()) slot->Child(kIsland).Get<Button>().interactable = false;
}

void ScrollPageTool::OnEndDrag(const PointerEvent&) {
    const float dragged = scrollRect->NormalizedPosition() - m_pageAreaSize * static_cast<float>(m_nowPage);
    // With five pages and m_dragNum at 1, a drag of 0.025 turns the page. However long the drag,
    // it turns one page at most, and ChangePage stops it at either end.
    const bool turns = std::abs(dragged) >= m_pageAreaSize / 10 * static_cast<float>(m_dragNum);
    ChangePage(m_nowPage + (turns ? (dragged < 0 ? -1 : 1) : 0), true);
}

void ScrollPageTool::ChangePage(int page, bool tween) {
    // Comes first because it clamps the page; the steps below use m_nowPage, not the argument.
    ChangePageText(page);
    Send(window_, Msg_SetIsland, m_nowPage);
    if (!tween) {
        scrollRect->SetNormalizedPosition(m_pageAreaSize * static_cast<float>(m_nowPage));
        return;
    }
    StartSnap();
    for (int index = 0; index < content->ChildCount(); ++index) {
        Node& slot = content->Child(index);
        // Starts from the share that the present height stands for, so an island caught halfway
        // does not jump.
        TweenValue(&slot, slot.Child(kIsland).offset.y / kRise, index == m_nowPage ? 1 : 0, kRiseSeconds,
                   [&slot](float share) { Raise(slot, share); });
    }
}

void ScrollPageTool::ChangePageText(int page) {
    m_nowPage = std::clamp(page, 0, m_pageCount - 1);
    if (!pageNumText) return;
    pageNumText->text = fmt::format("{}/{}", m_nowPage + 1, m_pageCount);
    scrollRect->SetEnabled(m_pageCount > 1);
    if (pageLastButton) pageLastButton->interactable = m_nowPage > 0;
    if (pageNextButton) pageNextButton->interactable = m_nowPage < m_pageCount - 1;
    // Must follow the two lines above, as it can only switch the buttons off, never on.
    SetButtonStatus(buttonPageEnable);
}

void ScrollPageTool::SetButtonStatus(bool enable) {
    buttonPageEnable = enable;
    for (const Handle<Button>& button : {pageLastButton, pageNextButton})
        if (button && !enable) button->interactable = false;
}

void ScrollPageTool::StartSnap() {
    scrollMoveSpeed = 0;
    scrollNeedMove = true;
    scrollTargetValue = m_pageAreaSize * static_cast<float>(m_nowPage);
}

// One step of a critically damped spring.
void ScrollPageTool::Snap() {
    float distance = scrollRect->NormalizedPosition() - scrollTargetValue;
    if (std::abs(distance) < kSnapDistance) {
        distance = 0;
        scrollNeedMove = false;
    } else {
        // This is the spring's exact solution for the frame, so a long frame cannot make it
        // overshoot from rest. The rate is 20: at a distance of 0.25 and no speed, a frame of 0.05
        // s gives a decay of 0.37 and a drift of 0.25, which leaves about 0.18.
        const float rate = 2 / SCROLL_SMOOTH_TIME, decay = std::exp(-rate * DeltaTime());
        const float drift = (scrollMoveSpeed + rate * distance) * DeltaTime();
        scrollMoveSpeed = (scrollMoveSpeed - rate * drift) * decay;
        distance = (distance + drift) * decay;
    }
    scrollRect->SetNormalizedPosition(scrollTargetValue + distance);
}

void ScrollPageTool::Update() {
    if (scrollNeedMove) Snap();
    // Asked again because Snap may just have finished. During a snap the heights belong to the
    // tweens of ChangePage. In a drag they follow the finger: 92 units from the centre gives a
    // share of 0.75.
    if (scrollNeedMove) return;
    for (const auto& slot : content->Children()) {
        const float distance = std::abs(XOf(*slot) - MindPos);
        if (distance <= kReach) Raise(*slot, 1 - distance / kReach);
    }
}

float ScrollPageTool::XOf(const Node& slot) const { return content->LocalPosition().x + slot.LocalPosition().x; }

}  // namespace Game
