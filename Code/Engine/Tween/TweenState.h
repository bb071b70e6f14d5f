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

    // What every step reads comes first, and together, so that a step touches as little of the tween's memory as it
    // can; what is called once comes last.
    double elapsed = 0;
    float duration = 0;
    float timeScale = 1;
    int run = 0;  // rises at each rewind, so that a step notices one made by its own callbacks
    Ease ease = Ease::OutQuad;
    bool playing = true, kept = false, nested = false, begun = false, complete = false;
    Owner owner;
    std::optional<Owner> secondOwner;
    std::vector<Part> parts;           // by start
    std::function<void(float)> apply;  // takes the eased progress
    Action onUpdate, onComplete;
    Action begin;                 // takes the start values, once
    std::shared_ptr<void> keeps;  // what apply and begin work on

    bool Alive() const { return owner && (!secondOwner || *secondOwner); }
};

}  // namespace Engine
