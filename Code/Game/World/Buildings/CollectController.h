// Hands the tap on a collectible to its building, once.
#pragma once

#include "Engine/Input/PointerHandler.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class CollectController : public Engine::Behaviour, public Engine::PointerHandler {
public:
    explicit CollectController(int itemIndex) : index(itemIndex) {}

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    int index;  // in DataAsset::CollectItem
};

}  // namespace Game
