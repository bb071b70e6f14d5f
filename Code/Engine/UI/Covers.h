// On a popup that opens over another under the same parent: while it shows, the siblings before it (the other's frame
// and dimming) are not drawn, so that one frame, one title and one cross are seen at a time. They stay active.
#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Node.h"

namespace Engine {

class Covers : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::pair<Handle<Node>, float>> hidden_;  // and their own opacity
};

}  // namespace Engine
