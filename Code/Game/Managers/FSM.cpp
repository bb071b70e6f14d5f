/*
 * Keeps a table of states, each holding its own transitions by name. An event is looked up only in
 * the current state, so one event name can lead to different places.
 */
#include "Game/Managers/FSM.h"

namespace Game {

void FSM::AddState(const std::string& name) { mStateDict[name] = {name}; }

void FSM::AddTranslation(const std::string& fromState, const std::string& name, const std::string& toState,
                         FSMCallfunc callfunc) {
    mStateDict.at(fromState).TranslationDict[name] = {fromState, name, toState, std::move(callfunc)};
}

void FSM::HandleEvent(const std::string& name, const Param& param) {
    if (!mCurState) return;
    const auto state = mStateDict.find(*mCurState);
    // Reached after Clear, or when Start named a state that was never added.
    if (state == mStateDict.end()) return;
    const auto found = state->second.TranslationDict.find(name);
    if (found == state->second.TranslationDict.end()) return;

    // A copy, because the callback may change the machine.
    const FSMTranslation translation = found->second;
    if (translation.OnTranslationCallback) translation.OnTranslationCallback(param);
    // Set after the callback, so a Start called inside it is overwritten here.
    mCurState = translation.ToState;
}

}  // namespace Game
