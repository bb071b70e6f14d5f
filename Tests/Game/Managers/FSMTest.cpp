/*
 * Checks the state machine by the notes its callbacks write, each with the state current at that
 * moment, which shows that a callback runs before the move.
 */
#include "Game/Managers/FSM.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

class FSMTest : public testing::Test {
protected:
    FSMTest() {
        fsm.AddState("a");
        fsm.AddState("b");
        fsm.AddTranslation("a", "on", "b", Note("first"));
        fsm.AddTranslation("b", "out", "nowhere", Note("out"));
    }

    FSM::FSMCallfunc Note(std::string name) {
        return [this, name](const FSM::Param& param) {
            notes += name + " in " + *fsm.State() + (param.empty() ? "" : std::any_cast<const char*>(param[0])) + ";";
        };
    }

    FSM fsm;
    std::string notes;
};

TEST_F(FSMTest, TakesOnlyTheCurrentStatesTransitionsAndMovesAfterTheCallback) {
    fsm.HandleEvent("on");
    EXPECT_FALSE(fsm.State());

    fsm.Start("a");
    // In a, "out" and "On" match nothing, and "on" moves to b. There the second "on" is ignored
    // and "out" leads to "nowhere", which was never added, so the last two events do nothing.
    for (const char* event : {"out", "On", "on", "on", "out", "on", "out"}) fsm.HandleEvent(event, {"!"});
    EXPECT_EQ(notes, "first in a!;out in b!;");
    EXPECT_EQ(fsm.State(), "nowhere");
}

TEST_F(FSMTest, AddingAgainReplaces) {
    fsm.AddTranslation("a", "on", "b", Note("second"));
    fsm.AddState("b");
    fsm.Start("a");
    fsm.HandleEvent("on");
    fsm.HandleEvent("out");
    EXPECT_EQ(notes, "second in a;");

    fsm.Clear();
    // Clear drops the states but keeps the current name.
    EXPECT_EQ(fsm.State(), "b");
    EXPECT_THROW(fsm.AddTranslation("a", "on", "b", {}), std::out_of_range);
}

}  // namespace
}  // namespace Game
