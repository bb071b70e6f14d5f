// The column at the HUD's top right, into which notices slide from the side and in which they close up.
#pragma once

#include <map>
#include <vector>

#include "Engine/Tween/Tween.h"

namespace Game {

class NoticeColumn {
public:
    bool Lists(const Engine::Node& notice) const;
    // A notice that is listed keeps its slot. `arrived` runs when the slide ends, unless the notice leaves before.
    void SlideIn(Engine::Node& notice, Engine::Action arrived = {});
    // Does nothing to a notice that is not listed.
    void SlideOut(Engine::Node& notice);

private:
    struct Moves {
        Engine::Tween sideways, upwards;
    };

    void Slide(Engine::Node& notice, float x, Engine::Action done);
    void PutInSlot(Engine::Node& notice, std::size_t slot);

    std::vector<Engine::Node*> NewsList;  // from the top
    std::map<const Engine::Node*, Moves> moves_;
};

}  // namespace Game
