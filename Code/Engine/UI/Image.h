// A sprite that fills its node's rectangle: nine-sliced when it has borders, otherwise as large as fits in its own
// proportions. An image that its template gives a colour and no sprite is a plain rectangle.
#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Render/Drawable.h"

namespace Engine {

struct Paint;
struct Sprite;

class Image final : public Drawable {
public:
    // The way in which the filled part grows; Radial goes clockwise from the top.
    enum class FillMode { Right, Left, Up, Down, Radial };

    std::shared_ptr<const Sprite> sprite;
    Color color;
    float fillAmount = 1;
    FillMode fillMode = FillMode::Right;
    bool keepAspect = true;
    bool tile = false;  // a nine-slice's middle is repeated instead of stretched
    bool grey = false;
    bool blocks = false;  // takes taps although it handles none

    void Load(Settings& settings) override;
    void Draw(Painter& painter) override;

private:
    // The share of a rectangle that a bar fill covers.
    Rect FilledPart() const;
    void DrawSliced(Painter& painter, const Sprite& shown, const Rect& whole, const Paint& paint) const;

    bool plain_ = false;
};

// Loads the sprite whose path a template gives under `key`.
void ReadSprite(Settings& settings, std::string_view key, std::shared_ptr<const Sprite>& target);

}  // namespace Engine
