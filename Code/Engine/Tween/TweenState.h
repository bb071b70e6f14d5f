// What a Tween refers to. A sequence is a tween with parts, and a callback in it a part of no length.
#pragma once

#include <optional>

#include "Engine/Tween/Tween.h"

namespace Engine {

struct TweenState {
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Owner owner;
    float duration = 0;
    Action begin;                      // takes the start values, once
    std::function<void(float)> apply;  // takes the eased progress
    Action onUpdate, onComplete;
    std::optional<Owner> secondOwner;
    std::vector<Part> parts;  // by start
    Ease ease = Ease::OutQuad;
    double elapsed = 0;
    float timeScale = 1;
    int run = 0;  // rises at each rewind, so that a step notices one made by its own callbacks
    bool playing = true, kept = false, nested = false, begun = false, complete = false;

    bool Alive() const { return owner && (!secondOwner || *secondOwner); }
};

}  // namespace Engine
