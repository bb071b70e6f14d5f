/*
 * Plays the tutorial by following the hands on screen, and measures which texts those hands cover.
 * At each glance PlayTutorial taps the chat, closes the list or taps what PointedAt finds, until
 * IsAt holds. TextsUnderHands places each hand's finger and ring on screen and tests them against
 * the letters of the visible texts. It taps nothing, so it can serve as PlayTutorial's beforeTap.
 */
#include "Play/Tutorial.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Engine/Input/HitTest.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/GuideManager.h"
#include "Playtest/Inspect.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr double kGlanceSeconds = 0.25;
constexpr double kTutorialSeconds = 900, kLineSeconds = 20;

bool CanTap(const std::string& path) {
    const Node* node = SceneRoot().Find(path);
    return node && !TapObstacle(*node);
}

// What the frontmost hand at or under the node points at, if that can be tapped.
const Node* PointedAt(const Node& node) {
    // An inactive node rules out its whole branch.
    if (!node.Active()) return nullptr;
    if (node.Find("finger")) {
        const std::optional<Vec2> point = ScreenCenter(node);
        // A hand with no place on screen gets an empty Hit, and so points at nothing.
        const Hit hit = point ? HitTest(*point) : Hit{};
        // A hand in the world is out of sight behind a window.
        const bool seen = !hit.onScreen || node.IsUnder(SceneRoot().At("UIRoot"));
        return seen && hit.tapped && !TapObstacle(*hit.tapped) ? hit.tapped : nullptr;
    }
    // Later siblings are drawn over earlier ones, so the search starts from the last. A hand whose
    // target cannot be tapped does not end it: the siblings behind are tried next.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (const Node* target = PointedAt(node.Child(i))) return target;
    }
    return nullptr;
}

bool IsAt(const std::string& step) {
    const auto& guide = Game::GuideManager::Inst();
    // Without an fsm the tutorial is over and any step counts as reached, so a wait for an earlier
    // step ends too. HasStarted keeps the time before the guide begins from passing for that end.
    return guide.HasStarted() && (guide.IsAt(step) || !guide.fsm);
}

// The hand as it is drawn, around the tip of its finger, in the hand's own units (y up): its outline's corners, and
// how much of its node the ring's circle fills. The finger moves down and right from the tip, and back.
constexpr std::array<Vec2, 14> kOutline{{{-10, -10},
                                         {10, -10},
                                         {10, 30},
                                         {29, 30},
                                         {47, 34},
                                         {54, 40},
                                         {54, 68},
                                         {58, 94},
                                         {58, 114},
                                         {-4, 114},
                                         {-4, 98},
                                         {-31, 62},
                                         {-27, 48},
                                         {-10, 50}}};
constexpr float kOutlineTurn = -28, kRingFills = 47.5f / 48;
constexpr Vec2 kFingerTravel{22, -26};

// Above zero when the way from o over a to b turns left (y up), zero on a straight line: (0, 0),
// (1, 0), (0, 1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Monotone chain: sorted by x and then y, the points give the lower side from left to right and
// the upper side on the way back. The hull runs counterclockwise and leaves out points on its
// edges. It needs at least two different points; FingerArea passes 28.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Room for both sides; k counts the corners kept so far.
    std::vector<Vec2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The rightmost point already ends the lower side, so the way back starts at the one before
    // it. `lower` keeps the removals from eating into the finished lower side.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The upper side ends on the point the hull began with, and that repeat is dropped.
    hull.resize(k - 1);
    return hull;
}

// Where the finger may be drawn, in the hand's units.
std::vector<Vec2> FingerArea() {
    const float turn = kOutlineTurn * std::numbers::pi_v<float> / 180;
    std::vector<Vec2> points;
    for (const Vec2 corner : kOutline) {
        // The drawing's y grows downwards.
        const Vec2 turned{corner.x * std::cos(turn) - corner.y * std::sin(turn),
                          corner.x * std::sin(turn) + corner.y * std::cos(turn)};
        // The corner (10, -10) turns to about (4.1, -13.5) and is flipped to (4.1, 13.5); at the
        // far end of the travel it lies at (26.1, -12.5).
        points.push_back({turned.x, -turned.y});
        points.push_back(Vec2{turned.x, -turned.y} + kFingerTravel);
    }
    // The hull of both end positions also covers the straight way between them. It fills the
    // hollows of the outline too, so a text in one counts as covered.
    return ConvexHull(points);
}

// Separating axis test: convex shapes are apart exactly when their spans do not meet on one of the
// rectangle's axes or an edge normal of the polygon. A polygon that is not convex would give false
// overlaps.
bool Overlaps(const std::vector<Vec2>& polygon, const Rect& rect) {
    const std::array<Vec2, 4> corners{rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
    std::vector<Vec2> axes{{1, 0}, {0, 1}};
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
        // The normal is not scaled to length one: both spans are measured along the same axis, so
        // its length does not change how they compare.
        axes.push_back({-edge.y, edge.x});
    }
    const auto span = [](const auto& points, Vec2 axis) {
        float low = INFINITY, high = -INFINITY;
        for (const Vec2 p : points) {
            low = std::min(low, p.x * axis.x + p.y * axis.y);
            high = std::max(high, p.x * axis.x + p.y * axis.y);
        }
        return std::pair{low, high};
    };
    return std::ranges::all_of(axes, [&](Vec2 axis) {
        const auto [a0, a1] = span(polygon, axis);
        const auto [b0, b1] = span(corners, axis);
        // Shapes that only touch do not overlap: spans 0 to 10 and 10 to 20 fail at 10 < 10.
        return a0 < b1 && b0 < a1;
    });
}

bool Overlaps(Vec2 center, float radius, const Rect& rect) {
    // The point of the rectangle nearest to the centre, or the centre itself when it lies inside,
    // which makes the gap zero. For a centre at (0, 0) and a rectangle from (3, 4) to (10, 10) the
    // squared gap is 25, so a radius of 5 only touches and does not count.
    const Vec2 nearest{std::clamp(center.x, rect.min.x, rect.max.x), std::clamp(center.y, rect.min.y, rect.max.y)};
    const Vec2 gap = center - nearest;
    return gap.x * gap.x + gap.y * gap.y < radius * radius;
}

// What the letters take up, on screen and within what may be seen of them.
std::optional<Rect> InkOf(const DrawItem& item, Text& text) {
    const Rect box = text.GetNode().LocalRect();
    const Vec2 size = text.LaidOut().Size();
    // The letters rarely fill their box, and align shares out the room left over: 120 units of
    // text in a box of 200 with align.x 0.5 start 40 from its left edge.
    const Vec2 corner = box.min + Vec2{(box.Size().x - size.x) * text.align.x, (box.Size().y - size.y) * text.align.y};
    const std::optional<Rect> ink = item.projection.Bounds({corner, corner + size});
    if (!ink || !ink->Overlaps(item.clip)) return std::nullopt;
    return Rect{{std::max(ink->min.x, item.clip.min.x), std::max(ink->min.y, item.clip.min.y)},
                {std::min(ink->max.x, item.clip.max.x), std::min(ink->max.y, item.clip.max.y)}};
}

bool IsUnderAny(const Node& node, const std::vector<const Node*>& nodes) {
    return std::ranges::any_of(nodes, [&](const Node* above) { return node.IsUnder(*above); });
}

// Something drawn after the text, at the middle of its letters, hides it: a window, or the dim in front of one.
bool IsHidden(const std::vector<DrawItem>& items, size_t index, Vec2 middle, const std::vector<const Node*>& hands) {
    const Node& text = items[index].drawable->GetNode();
    // The items come in drawing order, so only later ones can cover the text.
    for (size_t i = index + 1; i < items.size(); ++i) {
        const auto* image = dynamic_cast<const Image*>(items[i].drawable);
        // For anything but an image this is a mere filler, and the next line skips the item.
        const Node& node = image ? image->GetNode() : text;
        // Hands are left out because they are what the caller measures; otherwise a hand over a
        // text would hide the very overlap it should report.
        if (!image || text.IsUnder(node) || IsUnderAny(node, hands)) continue;
        // A plain fill below half alpha leaves the text readable. An image with a sprite is judged
        // by the item's opacity alone.
        if ((!image->sprite && image->color.a < 0.5f) || items[i].opacity < 0.5f) continue;
        // Tested in the image's own space, so turned and scaled images work as well.
        const auto local = items[i].clip.Contains(middle) ? items[i].projection.ToLocal(middle) : std::nullopt;
        if (local && node.LocalRect().Contains(*local)) return true;
    }
    return false;
}

void FindHands(const Node& node, std::vector<const Node*>& hands) {
    if (!node.Active()) return;
    if (node.Find("finger") && node.Find("ring")) {
        hands.push_back(&node);
        return;
    }
    for (const auto& child : node.Children()) FindHands(*child, hands);
}

}  // namespace

std::vector<std::string> TextsUnderHands() {
    // Built once, so that the hit tests, the hiding and the overlaps all judge the same picture.
    const std::vector<DrawItem> items = BuildDrawList();
    std::vector<const Node*> hands;
    FindHands(SceneRoot(), hands);
    const std::vector<Vec2> finger = FingerArea();
    std::vector<std::string> lines;
    for (const Node* hand : hands) {
        const std::optional<Projection> projection = ProjectionOf(*hand);
        // The origin of a hand's units is its fingertip, as in kOutline.
        const std::optional<Vec2> tip = projection ? projection->ToScreen({0, 0}) : std::nullopt;
        if (!tip) continue;
        // A hand in the world is out of sight behind a window.
        if (!hand->IsUnder(SceneRoot().At("UIRoot")) && HitTest(*tip, items).onScreen) continue;
        std::vector<Vec2> fingerOnScreen;
        for (const Vec2 corner : finger) fingerOnScreen.push_back(projection->ToScreen(corner).value_or(*tip));
        // A ring node 96 units wide has a radius of 96 / 2 * 47.5 / 48 = 47.5 units before it is
        // scaled to pixels.
        const float ringRadius = hand->At("ring").LocalRect().Size().x / 2 * kRingFills * projection->PixelsPerUnit();
        for (size_t index = 0; index < items.size(); ++index) {
            const DrawItem& item = items[index];
            auto* text = dynamic_cast<Text*>(item.drawable);
            if (!text || text->text.empty() || item.opacity <= 0) continue;
            // The captain's advice that goes with a hand.
            const Node* advice = text->GetNode().Parent();
            if (advice && advice->name == "advice" && hand->Parent() && advice->IsUnder(*hand->Parent())) continue;
            const std::optional<Rect> ink = InkOf(item, *text);
            // A text in the world may lie behind a window, and a window's behind another.
            if (!ink || (!item.onScreen && HitTest(ink->Center(), items).onScreen)) continue;
            if (IsHidden(items, index, ink->Center(), hands)) continue;
            // The ring is tried first, so a text under both gives one line, for the ring.
            const char* part = Overlaps(*tip, ringRadius, *ink) ? "ring"
                               : Overlaps(fingerOnScreen, *ink) ? "finger"
                                                                : nullptr;
            if (part) {
                lines.push_back(fmt::format(
                    "{} of {} at ({:.0f}, {:.0f}) over '{}' at ({:.0f}, {:.0f})-({:.0f}, {:.0f})", part, hand->Path(),
                    tip->x, tip->y, text->text, ink->min.x, ink->min.y, ink->max.x, ink->max.y));
            }
        }
    }
    return lines;
}

void PlayTutorial(Driver& driver, const std::string& step, const std::function<void()>& beforeTap) {
    const std::string closeList = "UIRoot/Bottom/MainGameUI(Clone)/SceneWindow/BG/close";
    // Counts glances of a quarter second, whatever time the taps take on top.
    for (double spent = 0; !IsAt(step); spent += kGlanceSeconds) {
        if (spent > kTutorialSeconds) {
            throw Failure(fmt::format("the tutorial is stuck in {} on the way to {}",
                                      Game::GuideManager::Inst().fsm->State().value_or("the intro"), step));
        }
        // A line goes before any hand, so no hint is followed until the chat is tapped away.
        if (CanTap(kChat)) {
            driver.Tap(kChat);
        } else if (IsAt("step9")) {
            // Only coins are missing, and the hands now lead elsewhere.
            if (CanTap(closeList)) driver.Tap(closeList);
        } else if (const Node* target = PointedAt(SceneRoot())) {
            // The hand and its target are looked at first, since the tap may remove both.
            if (beforeTap) beforeTap();
            driver.Tap(target->Path());
        }
        // When the tap itself brings the step about, no time passes and the caller sees the step's
        // first moment.
        if (!IsAt(step)) driver.Wait(kGlanceSeconds);
    }
}

std::string ReadLine(Driver& driver) {
    for (double spent = 0; !CanTap(kChat); spent += kGlanceSeconds) {
        if (spent > kLineSeconds) throw Failure("no line came");
        driver.Wait(kGlanceSeconds);
    }
    // Copied before the tap, which may put the next line into the same label.
    std::string line = driver.Find(kChat + "/chat").Get<Text>().text;
    driver.Tap(kChat);
    return line;
}

}  // namespace Playtest
