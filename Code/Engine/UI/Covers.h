// On a popup that opens over another under the same parent: while it shows, the siblings before it (the other's frame
// and dimming) are not drawn, so that one frame, one title and one cross are seen at a time. They stay active.
// `parents: N` also hides the siblings before each of its N nearest parents, for a popup that lies deeper.
#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Node.h"

namespace Engine {

class Covers : public Behaviour {
public:
    void Load(Settings& settings) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int parents_ = 0;
    std::vector<std::pair<Handle<Node>, float>> hidden_;  // and their own opacity
};

}  // namespace Engine
