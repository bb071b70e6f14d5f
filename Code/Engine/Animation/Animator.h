// Chooses among node clips: a trigger enters its state, a flag enters one state when set and another when cleared, and
// a state whose clip has ended goes on to its `next`. Both also work on a hidden node, whose clip waits until it shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/ClipDriver.h"

namespace Engine {

class Animator : public ClipDriver {
public:
    // An unknown name logs an error.
    void SetTrigger(std::string_view name);
    void SetFlag(std::string_view name, bool value);
    bool GetFlag(std::string_view name) const;
    // Empty while it is in none.
    std::string_view StateName() const { return state_ ? state_->name : std::string_view(); }

    void Load(Settings& settings) override;

protected:
    void OnDisable() override;
    void OnEnded() override;

private:
    struct State {
        std::string name;
        NodeClip clip;
        bool loop = false;
        const State* next = nullptr;
    };
    struct Trigger {
        std::string name;
        const State* state;
    };
    struct Flag {
        std::string name;
        const State *on, *off;
        bool value = false;
    };

    void Enter(const State* state);

    std::vector<State> states_;
    std::vector<Trigger> triggers_;
    std::vector<Flag> flags_;
    const State *start_ = nullptr, *state_ = nullptr;
};

}  // namespace Engine
