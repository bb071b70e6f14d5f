#include "Engine/UI/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Engine/Assets/Resources.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/Settings.h"
#include "Engine/UI/Button.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 5> kFillModes{"right", "left", "up", "down", "radial"};

// A stretch of one axis, and the share of the sprite that is drawn over it.
struct Band {
    float from, to, partFrom, partTo;
};

Rect PartOf(const Rect& area, const Rect& part) {
    return {area.min + area.Size() * part.min, area.min + area.Size() * part.max};
}

Rect Shrunk(const Rect& area, Vec2 size) { return {area.Center() - size / 2, area.Center() + size / 2}; }

// Cuts from..to at a sprite's two borders, which are drawn at `scale`.
std::vector<Band> Slice(float from, float to, float length, float low, float high, float scale, bool tile) {
    const float start = from + low * scale, end = to - high * scale;
    const float partStart = low / length, partEnd = 1 - high / length;
    const int repeats = tile ? std::max(1, RoundToInt((end - start) / std::max(length - low - high, 1.0f))) : 1;
    const auto stop = [&](int i) { return Lerp(start, end, static_cast<float>(i) / static_cast<float>(repeats)); };

    std::vector<Band> bands{{from, start, 0, partStart}, {end, to, partEnd, 1}};
    for (int i = 0; i < repeats; ++i) bands.push_back({stop(i), stop(i + 1), partStart, partEnd});
    std::erase_if(bands, [](const Band& band) { return band.to <= band.from; });
    return bands;
}

// One triangle for each eighth of a turn, so that none reaches round a corner.
void DrawRadial(Painter& painter, const Sprite& sprite, const Rect& area, float amount, const Paint& paint) {
    constexpr float kEighth = 45;
    const auto corner = [&](Vec2 part) { return Painter::Corner{area.min + area.Size() * part, part}; };
    const auto rim = [&](float degrees) {
        const Vec2 ray{std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)};
        return corner(Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    const float sweep = amount * 360;
    for (float from = 0; from < sweep; from += kEighth) {
        const std::array triangle{corner({0.5f, 0.5f}), rim(std::min(from + kEighth, sweep)), rim(from)};
        painter.DrawPolygon(sprite, triangle, paint);
    }
}

}  // namespace

void ReadSprite(Settings& settings, std::string_view key, std::shared_ptr<const Sprite>& target) {
    std::string path;
    if (!settings.Read(key, path) || path.empty()) return;
    target = Resources::Load<Sprite>(path);
    settings.Expect(key, target != nullptr, "names a missing sprite");
}

void Image::Load(Settings& settings) {
    ReadSprite(settings, "sprite", sprite);
    plain_ = settings.Read("color", color) && !sprite;
    settings.Read("fill", fillAmount);
    if (std::string mode; settings.Read("fillMode", mode)) {
        const auto* found = std::ranges::find(kFillModes, mode);
        if (settings.Expect("fillMode", found != kFillModes.end(), "is not a known way to fill")) {
            fillMode = static_cast<FillMode>(found - kFillModes.begin());
        }
    }
    settings.Read("keepAspect", keepAspect);
    settings.Read("tile", tile);
    settings.Read("grey", grey);
    settings.Read("blocks", blocks);
}

void Image::Draw(Painter& painter) {
    Rect area = GetNode().LocalRect();
    if (!(fillAmount > 0) || !painter.Sees(area)) return;

    const Sprite* shown = sprite.get();
    Paint paint{.color = color, .grey = grey};
    if (const Button* button = Button::Greying(GetNode())) {
        if (!button->disabledSprite) {
            paint.grey = true;
        } else if (&button->GetNode() == &GetNode()) {
            shown = button->disabledSprite.get();
        }
    }

    if (!shown) {
        if (plain_) painter.Fill(PartOf(area, FilledPart()), paint);
        return;
    }
    const bool radial = fillMode == FillMode::Radial && fillAmount < 1;
    if (shown->Sliced() && !radial) return DrawSliced(painter, *shown, area, paint);
    if (keepAspect && !shown->Sliced()) {
        area = Shrunk(area, shown->size * std::min(area.Size().x / shown->size.x, area.Size().y / shown->size.y));
    }
    if (radial) return DrawRadial(painter, *shown, area, fillAmount, paint);
    painter.DrawPart(*shown, PartOf(area, FilledPart()), FilledPart(), paint);
}

Rect Image::FilledPart() const {
    const float amount = Clamp01(fillAmount);
    Rect part{{0, 0}, {1, 1}};
    if (fillMode == FillMode::Right) part.max.x = amount;
    if (fillMode == FillMode::Left) part.min.x = 1 - amount;
    if (fillMode == FillMode::Up) part.max.y = amount;
    if (fillMode == FillMode::Down) part.min.y = 1 - amount;
    return part;
}

void Image::DrawSliced(Painter& painter, const Sprite& shown, const Rect& whole, const Paint& paint) const {
    const Sprite::Border& border = shown.border;
    // Where the borders do not fit they shrink alike both ways, so that corners stay round.
    const auto borderScale = [&](const Rect& area) {
        return std::min({1.0f, area.Size().x / std::max(border.left + border.right, 1.0f),
                         area.Size().y / std::max(border.top + border.bottom, 1.0f)});
    };
    Rect area = PartOf(whole, FilledPart());
    const float scale = borderScale(area);
    if (scale <= 0) return;
    // A bar that has barely begun is a small bead rather than a sliver.
    const float bead = scale / borderScale(whole);
    const bool sideways = fillMode == FillMode::Right || fillMode == FillMode::Left;
    if (bead < 1) area = Shrunk(area, area.Size() * (sideways ? Vec2{1, bead} : Vec2{bead, 1}));

    const Vec2 before{border.left, border.bottom}, after{border.right, border.top};
    const auto share = [&](Vec2 units) { return Vec2{units.x / shown.size.x, units.y / shown.size.y}; };
    painter.WillCover(shown, {area.min + before * scale, area.max - after * scale},
                      {share(before), share(shown.size - after)}, paint);

    const auto columns = Slice(area.min.x, area.max.x, shown.size.x, border.left, border.right, scale, tile);
    for (const Band& y : Slice(area.min.y, area.max.y, shown.size.y, border.bottom, border.top, scale, tile)) {
        for (const Band& x : columns) {
            painter.DrawPart(shown, {{x.from, y.from}, {x.to, y.to}}, {{x.partFrom, y.partFrom}, {x.partTo, y.partTo}},
                             paint);
        }
    }
}

}  // namespace Engine
