// What floats over the islands keeps clear of the HUD and of itself. Each frame, after the camera has moved, the labels
// are placed from the highest rank down: one that would overlap a HUD panel or a label already placed fades out until
// there is room for it again. A solid one, such as the piggy bank, is always placed, and only keeps others off. The
// tutorial's hands and hints are no labels: they point at one, and are placed clear of the HUD by the camera.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Node.h"

namespace Engine {
class Camera;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class WorldLabel : public Engine::Behaviour {
public:
    int rank = 0;  // a higher one keeps its place
    bool solid = false;

    // Those that are running now.
    static std::vector<WorldLabel*> All();
    // The same, in a list kept for the next time.
    static const std::vector<WorldLabel*>& Running();

    void Load(Engine::Settings& settings) override;

    // The screen pixels that its pictures and texts cover now; none when nothing of it is in front of the camera. It is
    // worked out again only when something that it is worked out from has changed.
    std::optional<Engine::Rect> Covered(const Engine::Camera& camera) const;
    std::optional<Engine::Rect> Covered(const Engine::Affine& worldToScreen) const;
    bool Shown() const { return shown_; }
    // Where it was when the keeper last placed it.
    const std::optional<Engine::Rect>& Placed() const { return placed_; }

private:
    friend class LabelKeeper;

    // What it is drawn with: a picture or a text, with the way down to it from the label.
    static constexpr int kDeepestPart = 4;
    struct Part {
        std::array<const Engine::Node*, kDeepestPart> steps{};  // from the label's child down
        int depth = 0;                                          // none for the label itself
        const Engine::Image* image = nullptr;
        const Engine::Text* text = nullptr;

        std::span<const Engine::Node* const> Way() const { return {steps.data(), static_cast<size_t>(depth)}; }
    };

    void OnEnable() override;
    void OnDisable() override;
    void Fade(float seconds);
    void FindParts(const Engine::Node& node, std::vector<const Engine::Node*>& way);
    static bool Shows(const Part& part);
    bool Described(const Engine::Affine& worldToScreen) const;
    std::optional<Engine::Rect> WorkOut(const Engine::Affine& worldToScreen) const;

    bool shown_ = false;
    bool found_ = false;
    std::optional<Engine::Rect> placed_;
    std::vector<Part> parts_;
    // What Covered found last, and all that it found it from, bit for bit.
    mutable std::vector<std::uint32_t> basis_;
    // The label's node and those above it, as they were then: looked at in turn as long as each is still the parent
    // of the one before, which needs no walk from one to the next.
    mutable std::vector<const Engine::Node*> above_;
    mutable size_t partWords_ = 0;  // the most that its parts take of it
    mutable std::optional<Engine::Rect> covered_;
};

// On the island camera, after its feet.
class LabelKeeper : public Engine::Behaviour {
public:
    // What the HUD draws, in screen pixels, less what covers much of the screen. It is looked at again every few
    // frames: a HUD control moves seldom, and a label fades no faster.
    static const std::vector<Engine::Rect>& HudPanels();
    // The HUD's panels as they were when the labels were last placed.
    static const std::vector<Engine::Rect>& PlacedAgainst();

private:
    void LateUpdate() override;
    void Place(const Engine::Camera& camera, const std::vector<WorldLabel*>& labels);
};

}  // namespace Game
