#include "Game/World/Shared/WorldLabels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <tuple>
#include <typeinfo>

#include "Engine/Platform/Platform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Projection.h"
#include "Engine/Render/Visual.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Settings.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float kFadeSeconds = 0.15f;
// A hidden label comes back only with this much room, so that one at the edge of another does not flicker.
constexpr float kRoomToComeBack = 6;
constexpr float kSeen = 0.3f;  // of opacity
// A HUD picture that covers more of the screen than this is a backdrop or a dimming, not a panel.
constexpr float kLargestPanel = 0.3f;
constexpr const char* kHud = "UIRoot/Bottom/MainGameUI(Clone)/";

constexpr long kHudFrames = 12;
// Labels are placed again every few frames, and fade on every frame: a fade takes nine, so nobody sees the delay, and
// the placing, which is the costly part, is done a third as often.
constexpr long kPlacingFrames = 3;

// What a label is placed from.
struct Placing {
    WorldLabel* label;
    std::optional<Rect> covered;
    bool solid, shown;
    int rank;
};

// The HUD's panels from the top of the screen down, in runs, each with a rectangle around it: a label clear of that
// rectangle is clear of the run, and one that ends above a run is clear of all that follow.
struct Runs {
    static constexpr size_t kRun = 8;
    std::vector<Rect> panels;
    std::vector<Rect> around;
    std::vector<Rect> odd;  // with a side that is no number, which no rectangle around can stand for

    void Make(const std::vector<Rect>& hud);
    bool AnyOverlaps(const Rect& rect) const;
};

struct Labels {
    std::vector<Handle<WorldLabel>> all;
    std::vector<WorldLabel*> running;
    std::vector<std::uint32_t> basis;  // of the label at hand
    std::vector<Rect> hud;
    long hudFrame = -kHudFrames;
    long hudLooks = 0;  // how often the HUD was looked at
    Runs runs;
    long runsLook = -1;  // the look that the runs were made from
    std::vector<Rect> placedAgainst;
    long placedLook = -1;  // the look that they are from
    // Kept for their room.
    std::vector<Placing> placing;
    std::vector<Rect> taken;
};

Rect Around(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect Grown(const Rect& rect, float by) { return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}}; }

std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}};
}

bool HasArea(const Rect& rect) { return rect.Size().x > 0 && rect.Size().y > 0; }

// As Rect::Overlaps, but heights first: the HUD's panels lie in rows at the top and the bottom, along which a label's
// height tells them apart in the same way many times over.
bool OverlapsByHeightFirst(const Rect& a, const Rect& b) {
    return a.min.y < b.max.y && b.min.y < a.max.y && a.min.x < b.max.x && b.min.x < a.max.x;
}

void Extend(std::optional<Rect>& whole, const Rect& part) { whole = whole ? Around(*whole, part) : part; }

// Whether the node shows a picture with something in it or a text with something to say. Its children are laid out
// on the way, as drawing would, which may not have happened since they changed. Pictures and texts have no kinds of
// their own, so that their type tells them apart more quickly than a cast.
bool ArrangeAndShows(const Node& node) {
    bool shows = false;
    for (const auto& behaviour : node.GetBehaviours()) {
        Visual* visual = behaviour->IsRunning() ? behaviour->AsVisual() : nullptr;
        if (!visual) continue;
        if (visual->GetRole() == Visual::Role::Arranges) visual->Arrange();
        if (visual->GetRole() != Visual::Role::Paints) continue;
        if (const std::type_info& type = typeid(*visual); type == typeid(Image)) {
            const auto& image = static_cast<const Image&>(*visual);
            shows = shows || (image.sprite && image.color.a >= kSeen);
        } else if (type == typeid(Text)) {
            shows = shows || !static_cast<const Text&>(*visual).text.empty();
        }
    }
    return shows;
}

// `toScreen` takes a local point to (x * depth, y * depth, depth) in the world, and to pixels under a screen canvas.
// The corners are taken in as Extend would take them, one after the other from the first.
std::optional<Rect> Project(const Rect& local, const Affine& toScreen, bool inWorld) {
    const std::array<Vec2, 4> corners = Corners(local);
    Rect covered;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 mapped = toScreen.Point(WithZ(corners[i], 0));
        if (inWorld && mapped.z < Projection::kNearestDepth) return std::nullopt;
        const Vec2 at = inWorld ? mapped.XY() / mapped.z : mapped.XY();
        if (i == 0) {
            covered = {at, at};
        } else {
            covered.min = {std::min(covered.min.x, at.x), std::min(covered.min.y, at.y)};
            covered.max = {std::max(covered.max.x, at.x), std::max(covered.max.y, at.y)};
        }
    }
    return covered;
}

// A part is seen through each node on the way down to it.
bool Seen(const Node& step) { return step.Active() && step.opacity >= kSeen; }

// Everything that a label's rectangle on the screen is worked out from, bit for bit and in an order that leaves no
// doubt which word is what, so that the same words again give the same rectangle.
class Basis {
public:
    static constexpr size_t kPlaceWords = 16;
    static constexpr size_t kMapWords = 12;

    explicit Basis(std::uint32_t* words) : next_(words) {}
    std::uint32_t* End() const { return next_; }

    void Add(bool yes) { *next_++ = yes ? 1 : 0; }
    void Add(float value) { *next_++ = std::bit_cast<std::uint32_t>(value); }
    void Add(Vec2 v) { Add(v.x), Add(v.y); }
    void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(const Affine& map) { Add(map.x), Add(map.y), Add(map.z), Add(map.origin); }
    // All that its LocalRect and ToParent read, given its parent's rectangle.
    void AddPlace(const Node& node) {
        Add(node.Parent() != nullptr);
        // The node keeps them one after the other, in this order, so that they are taken at once where it can.
        const auto* first = reinterpret_cast<const std::byte*>(&node.offset);
        if (reinterpret_cast<const std::byte*>(&node.yaw) - first == (kPlaceWords - 2) * sizeof(std::uint32_t)) {
            std::memcpy(next_, first, (kPlaceWords - 1) * sizeof(std::uint32_t));
            next_ += kPlaceWords - 1;
            return;
        }
        Add(node.offset), Add(node.size), Add(node.anchorMin), Add(node.anchorMax), Add(node.pivot), Add(node.scale);
        Add(node.rotation), Add(node.yaw);
    }

private:
    std::uint32_t* next_;
};

void Runs::Make(const std::vector<Rect>& hud) {
    panels.clear();
    odd.clear();
    for (const Rect& panel : hud) {
        const bool numbers = !std::isnan(panel.min.x) && !std::isnan(panel.min.y) && !std::isnan(panel.max.x) &&
                             !std::isnan(panel.max.y);
        (numbers ? panels : odd).push_back(panel);
    }
    std::ranges::sort(panels, {}, [](const Rect& panel) { return panel.min.y; });
    around.clear();
    for (size_t first = 0; first < panels.size(); first += kRun) {
        Rect whole = panels[first];
        for (size_t i = first; i < std::min(first + kRun, panels.size()); ++i) {
            whole = Around(whole, panels[i]);
        }
        around.push_back(whole);
    }
}

bool Runs::AnyOverlaps(const Rect& rect) const {
    const auto overlaps = [&](const Rect& panel) { return OverlapsByHeightFirst(panel, rect); };
    if (std::ranges::any_of(odd, overlaps)) return true;
    for (size_t run = 0; run < around.size(); ++run) {
        if (!(around[run].min.y < rect.max.y)) break;
        if (!OverlapsByHeightFirst(around[run], rect)) continue;
        const size_t first = run * kRun;
        if (std::any_of(panels.begin() + first, panels.begin() + std::min(first + kRun, panels.size()), overlaps)) {
            return true;
        }
    }
    return false;
}

// Places are taken without what animation lays over them, which is brought up to date only when the scene is drawn.
// The walk hands each node its parent's rectangle, taken once the parent was laid out.
void CoverScreen(const Node& node, const Rect& parentRect, const Affine& toScreen, float largest,
                 std::vector<Rect>& panels) {
    if (node.opacity < kSeen) return;
    const bool shows = ArrangeAndShows(node);
    const Rect rect = node.LocalRect(parentRect);
    if (shows) {
        const auto covered = Project(rect, toScreen, false);
        if (HasArea(*covered) && covered->Size().x * covered->Size().y <= largest) panels.push_back(*covered);
    }
    for (const auto& child : node.Children()) {
        if (child->Active()) CoverScreen(*child, rect, toScreen * child->ToParent(rect), largest, panels);
    }
}

}  // namespace

std::vector<WorldLabel*> WorldLabel::All() { return Running(); }

const std::vector<WorldLabel*>& WorldLabel::Running() {
    Labels& labels = Service<Labels>();
    labels.running.clear();
    for (const Handle<WorldLabel>& handle : labels.all) {
        if (WorldLabel* label = handle.Get(); label && label->IsRunning()) labels.running.push_back(label);
    }
    return labels.running;
}

void WorldLabel::Load(Settings& settings) {
    settings.Read("rank", rank);
    settings.Read("solid", solid);
}

// It fades in once there is room for it.
void WorldLabel::OnEnable() {
    shown_ = false;
    GetNode().opacity = 0;
    auto& labels = Service<Labels>().all;
    std::erase_if(labels, [](const Handle<WorldLabel>& label) { return !label; });
    labels.emplace_back(this);
}

void WorldLabel::OnDisable() {
    std::erase_if(Service<Labels>().all,
                  [this](const Handle<WorldLabel>& label) { return !label || label.Get() == this; });
    shown_ = true;
    GetNode().opacity = 1;
}

std::optional<Rect> WorldLabel::Covered(const Camera& camera) const { return Covered(camera.ToScreen()); }

// Templates give a label its parts once and for all; which of them show changes.
void WorldLabel::FindParts(const Node& node, std::vector<const Node*>& way) {
    for (const auto& behaviour : node.GetBehaviours()) {
        Part part{.depth = static_cast<int>(way.size())};
        std::ranges::copy(way, part.steps.begin());
        part.image = dynamic_cast<const Image*>(behaviour.get());
        part.text = dynamic_cast<const Text*>(behaviour.get());
        if (part.image || part.text) parts_.push_back(std::move(part));
    }
    if (static_cast<int>(way.size()) == kDeepestPart) return;
    for (const auto& child : node.Children()) {
        way.push_back(child.get());
        FindParts(*child, way);
        way.pop_back();
    }
}

bool WorldLabel::Shows(const Part& part) {
    return part.image ? part.image->IsRunning() && part.image->sprite && part.image->color.a >= kSeen
                      : part.text->IsRunning() && !part.text->text.empty();
}

std::optional<Rect> WorldLabel::Covered(const Affine& worldToScreen) const {
    if (!found_) {
        std::vector<const Node*> way;
        const_cast<WorldLabel*>(this)->FindParts(GetNode(), way);
        const_cast<WorldLabel*>(this)->found_ = true;
        for (const Part& part : parts_) partWords_ += 1 + (1 + Basis::kPlaceWords) * part.Way().size();
    }
    if (Described(worldToScreen)) covered_ = WorkOut(worldToScreen);
    return covered_;
}

// The places of the label and all above it, and of what shows in it down to where it stops showing; whether any of it
// has changed since the last time.
bool WorldLabel::Described(const Affine& worldToScreen) const {
    std::vector<std::uint32_t>& words = Service<Labels>().basis;
    const Node* const own = &GetNode();
    if (above_.empty() || above_.front() != own) above_.assign(1, own);
    for (bool same = false; !same;) {
        const size_t most = Basis::kMapWords + partWords_ + Basis::kPlaceWords * above_.size();
        if (words.size() < most) words.resize(most);
        Basis basis(words.data());
        basis.Add(worldToScreen);
        // Each node was made sure of by the one below it.
        same = true;
        for (size_t i = 0; same && i < above_.size(); ++i) {
            basis.AddPlace(*above_[i]);
            same = above_[i]->Parent() == (i + 1 < above_.size() ? above_[i + 1] : nullptr);
        }
        if (!same) {
            above_.clear();
            for (const Node* node = own; node; node = node->Parent()) above_.push_back(node);
        }
    }
    Basis basis(words.data() + Basis::kMapWords + Basis::kPlaceWords * above_.size());
    for (const Part& part : parts_) {
        const bool shows = Shows(part);
        basis.Add(shows);
        if (!shows) continue;
        for (const Node* step : part.Way()) {
            const bool seen = Seen(*step);
            basis.Add(seen);
            if (!seen) break;
            basis.AddPlace(*step);
        }
    }
    const size_t count = static_cast<size_t>(basis.End() - words.data());
    if (count == basis_.size() && std::equal(words.begin(), words.begin() + count, basis_.begin())) return false;
    basis_.assign(words.begin(), words.begin() + count);
    return true;
}

// The label's own opacity is its fade, which must not hide it from itself. Its own rectangle counts only when nothing
// in it shows, as for a button that is drawn by the world around it.
std::optional<Rect> WorldLabel::WorkOut(const Affine& worldToScreen) const {
    Rect own;
    const Affine toScreen = worldToScreen * GetNode().ToWorld(own);
    std::optional<Rect> covered;
    for (const Part& part : parts_) {
        if (!Shows(part)) continue;
        Affine map = toScreen;
        Rect drawn = own;
        bool seen = true;
        for (const Node* step : part.Way()) {
            seen = Seen(*step);
            if (!seen) break;
            map = map * step->ToParent(drawn);
            drawn = step->LocalRect(drawn);
        }
        if (!seen) continue;
        const auto rect = Project(drawn, map, true);
        if (!rect) return std::nullopt;
        Extend(covered, *rect);
    }
    if (!covered && HasArea(own)) return Project(own, toScreen, true);
    return covered;
}

void WorldLabel::Fade(float seconds) {
    const float step = seconds / kFadeSeconds;
    float& opacity = GetNode().opacity;
    opacity = std::clamp(opacity + (shown_ ? step : -step), 0.0f, 1.0f);
}

const std::vector<Rect>& LabelKeeper::PlacedAgainst() { return Service<Labels>().placedAgainst; }

const std::vector<Rect>& LabelKeeper::HudPanels() {
    Labels& labels = Service<Labels>();
    const long frame = Runtime::Current().Frame();
    if (frame - labels.hudFrame < kHudFrames && frame >= labels.hudFrame) return labels.hud;
    labels.hudFrame = frame;
    ++labels.hudLooks;
    std::vector<Rect>& panels = labels.hud;
    panels.clear();
    const Vec2 screen = GetPlatform().screenSize;
    // The HUD's own controls, and not the windows that it opens.
    for (const char* part : {"Top", "Bottom"}) {
        const Node* controls = SceneRoot().Find(std::string(kHud) + part);
        if (controls && controls->ActiveInHierarchy()) {
            Rect around;
            const Affine aroundToWorld = controls->Parent()->ToWorld(around);
            CoverScreen(*controls, around, aroundToWorld * controls->ToParent(around),
                        screen.x * screen.y * kLargestPanel, panels);
        }
    }
    return panels;
}

void LabelKeeper::LateUpdate() {
    const Camera* camera = GetNode().TryGet<Camera>();
    if (!camera || Camera::Main() != camera) return;
    const std::vector<WorldLabel*>& labels = WorldLabel::Running();
    Place(*camera, labels);
    for (WorldLabel* label : labels) label->Fade(DeltaTime());
}

void LabelKeeper::Place(const Camera& camera, const std::vector<WorldLabel*>& labels) {
    if (Runtime::Current().Frame() % kPlacingFrames != 0) return;

    Labels& kept = Service<Labels>();
    const Affine worldToScreen = camera.ToScreen();
    std::vector<Placing>& placing = kept.placing;
    placing.resize(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        Placing& p = placing[i];
        WorldLabel* label = labels[i];
        p.label = label;
        p.covered = label->Covered(worldToScreen);
        p.solid = label->solid;
        p.shown = label->Shown();
        p.rank = label->rank;
    }
    if (placing.empty()) return;
    // Solid ones first, then by rank; among equals what shows already stays, and the nearer the bottom of the screen,
    // the further in front.
    const auto before = [](const Placing& a, const Placing& b) {
        const auto key = [](const Placing& p) {
            return std::tuple{!p.solid, -p.rank, !p.shown, p.covered ? p.covered->min.y : 0.0f};
        };
        return key(a) < key(b);
    };
    // There are few of them: each is put in its place in turn, after all that it does not come before, which leaves
    // equals in their order as a stable sort does. A height that is no number leaves the order to the stable sort.
    if (std::ranges::any_of(placing, [](const Placing& p) { return p.covered && std::isnan(p.covered->min.y); })) {
        std::ranges::stable_sort(placing, before);
    } else {
        for (size_t i = 1; i < placing.size(); ++i) {
            if (!before(placing[i], placing[i - 1])) continue;
            const Placing moving = placing[i];
            size_t at = i;
            for (; at > 0 && before(moving, placing[at - 1]); --at) placing[at] = placing[at - 1];
            placing[at] = moving;
        }
    }

    const Rect screen{{}, GetPlatform().screenSize};
    const std::vector<Rect>& hud = HudPanels();
    if (kept.runsLook != kept.hudLooks) kept.runs.Make(hud), kept.runsLook = kept.hudLooks;
    if (kept.placedLook != kept.hudLooks) kept.placedAgainst = hud, kept.placedLook = kept.hudLooks;
    // The labels placed so far.
    std::vector<Rect>& taken = kept.taken;
    taken.clear();
    for (const auto& [label, covered, solid, shown, rank] : placing) {
        label->placed_ = covered;
        if (!covered || !covered->Overlaps(screen)) continue;
        const Rect needed = shown ? *covered : Grown(*covered, kRoomToComeBack);
        const bool room = solid || (!kept.runs.AnyOverlaps(needed) && std::ranges::none_of(taken, [&](const Rect& r) {
                              return OverlapsByHeightFirst(r, needed);
                          }));
        label->shown_ = room;
        if (room) taken.push_back(*covered);
    }
}

}  // namespace Game
