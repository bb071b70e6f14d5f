// Forwards the drags over its node to whichever of its callbacks are set.
#pragma once

#include <functional>

#include "Engine/Input/PointerHandler.h"
#include "Engine/Scene/Behaviour.h"
#include "Framework/Basics.h"

namespace Framework {

class IDrag : public Behaviour, public DragHandler {
public:
    using Callback = std::function<void(const PointerEvent&, Node&)>;

    void OnBeginDrag(const PointerEvent& event) override { Forward(begindrag, event); }
    void OnDrag(const PointerEvent& event) override { Forward(drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Forward(enddrag, event); }

    Callback begindrag, drag, enddrag;

private:
    void Forward(const Callback& callback, const PointerEvent& event) {
        if (callback) callback(event, GetNode());
    }
};

}  // namespace Framework
