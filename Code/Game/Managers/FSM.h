// A finite state machine whose states and transitions are named by strings. The tutorial runs on it.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Game {

class FSM {
public:
    using Param = std::vector<std::any>;
    using FSMCallfunc = std::function<void(const Param& param)>;

    // A state that is added again loses its transitions.
    void AddState(const std::string& name);

    // Throws std::out_of_range when `fromState` has not been added; `toState` need not be.
    void AddTranslation(const std::string& fromState, const std::string& name, const std::string& toState,
                        FSMCallfunc callfunc);

    void Start(const std::string& name) { mCurState = name; }

    // None before Start. During a transition's callback it is still the state being left.
    const std::optional<std::string>& State() const { return mCurState; }

    // Takes the current state's transition of that name; does nothing when there is none.
    void HandleEvent(const std::string& name, const Param& param = {});

    // Removes every state, but keeps the current state's name.
    void Clear() { mStateDict.clear(); }

private:
    struct FSMTranslation {
        std::string FromState, Name, ToState;
        FSMCallfunc OnTranslationCallback;
    };

    struct FSMState {
        std::string Name;
        std::unordered_map<std::string, FSMTranslation> TranslationDict;
    };

    std::optional<std::string> mCurState;
    std::unordered_map<std::string, FSMState> mStateDict;
};

}  // namespace Game
