// A button. Its look is the image on its node and whatever lies under it; without any it is a bare tap area.
#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/UI/Control.h"

namespace Engine {

struct Sprite;

class Button : public Control {
public:
    Event<> onClick;
    // Replaces its image while it is not interactable, and its texts turn grey. Without one, its images turn grey.
    std::shared_ptr<const Sprite> disabledSprite;

    // The nearest button at or above the node, if it is showing its "not yet" look.
    static const Button* Greying(const Node& node);

    void Load(Settings& settings) override;

private:
    void Tapped() override { onClick.Invoke(); }

    bool greys_ = false;
};

}  // namespace Engine
