/*
 * Builds small node trees from JSON templates, runs the engine a set number of frames or seconds,
 * and checks what came of it. Hook order is judged by log lines: a witness behaviour writes its
 * node's name and a word for the hook, and the fixture hands those lines over and empties the
 * store, so an expectation covers what happened since the last one. Other tests read counters,
 * handles, rectangles or the runtime's failure text instead. Steps between frames matter, since
 * several cases differ only in whether a change fell inside one frame or across two.
 */
#include <gmock/gmock.h>

#include "Engine/EngineTest.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviours.h"
#include "Engine/Scene/Settings.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The name is read when the hook runs, so renaming a node changes its later lines. Hooks of
// different nodes land in one list, which is what lets a test compare their order.
struct Witness : Behaviour {
    void Say(std::string_view hook) const { Log("{} {}", GetNode().name, hook); }
    void Load(Settings& settings) override {
        settings.Read("friend", other);
        settings.Read("count", count);
    }
    void Awake() override { Say("wake"); }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    void Update() override { Say("update"); }
    void LateUpdate() override { Say("late"); }
    void OnDisable() override { Say("disable"); }
    void OnFocus(bool focused) override { Say(focused ? "focus" : "blur"); }
    void OnQuit() override { Say("quit"); }

    Handle<Witness> other;
    // Stays at -1 when the setting is absent or refused, so a test can tell that from a number
    // that was read.
    int count = -1;
};

class SceneTest : public EngineTest {
protected:
    // Runs before each test body, so templates may name "Witness" from the first Make on.
    SceneTest() { Service<Behaviours>().Add<Witness>("Witness"); }
    // A bare call throws away the lines so far, such as those of the first frame.
    std::vector<std::string> Said() { return std::exchange(lines, {}); }
};

TEST_F(SceneTest, HooksFollowActivityInTheHierarchy) {
    // The friend is found by name although it is an inactive child, listed after the behaviour
    // that refers to it.
    Node& a = Make(R"({"name": "a", "Witness": {"friend": "b"},
                       "children": [{"name": "b", "active": false, "Witness": null}]})");
    EXPECT_EQ(a.Get<Witness>().other.Get(), &a.Child(0).Get<Witness>());
    Frames(1);
    EXPECT_THAT(Said(), ElementsAre("a(Clone) wake", "a(Clone) enable", "a(Clone) start", "a(Clone) focus",
                                    "a(Clone) update", "a(Clone) late"));
    // Drops the "(Clone)" ending from later lines, and lets the path "a/#0" below find the node.
    a.name = "a";
    a.SetActive(false);
    // Active in itself but under an inactive parent, b still does not wake. The loss of focus also
    // goes unlogged, as neither witness is running.
    a.Child(0).SetActive(true);
    Frames(1);
    runtime->SetFocus(false);
    EXPECT_THAT(Said(), ElementsAre("a disable"));
    EXPECT_EQ(FindActive("b"), nullptr);

    // Now b is active in the hierarchy for the first time, so it wakes, before either node is
    // enabled. The witness on a neither wakes nor starts again.
    a.SetActive(true);
    Frames(1);
    runtime->Quit();
    EXPECT_THAT(Said(), ElementsAre("b wake", "a enable", "b enable", "b start", "a update", "b update", "a late",
                                    "b late", "a quit", "b quit"));
    EXPECT_EQ(FindActive("b"), SceneRoot().Find("a/#0"));
}

// Updates and late updates go in the order in which the behaviours began to run: one that stops and runs again goes
// last, unless it ran again within the frame.
TEST_F(SceneTest, UpdatesGoInTheOrderInWhichTheBehavioursBeganToRun) {
    Node& a = Make(R"({"name": "a", "Witness": null})");
    Node& b = Make(R"({"name": "b", "Witness": null})");
    Make(R"({"name": "c", "Witness": null})");
    Frames(1);
    Said();
    a.SetActive(false);
    Frames(1);
    // Off during a whole frame, a has lost its place, while b goes off and on between two frames
    // and keeps its own: a, b, c became b, c, and is now b, c, a.
    a.SetActive(true);
    b.SetActive(false);
    b.SetActive(true);
    Frames(1);
    EXPECT_THAT(Said(),
                ElementsAre("a(Clone) disable", "b(Clone) update", "c(Clone) update", "b(Clone) late", "c(Clone) late",
                            "a(Clone) enable", "b(Clone) disable", "b(Clone) enable", "b(Clone) update",
                            "c(Clone) update", "a(Clone) update", "b(Clone) late", "c(Clone) late", "a(Clone) late"));

    // Stopped late in a frame, it goes last too.
    struct Closer : Behaviour {
        void Update() override {}
        void LateUpdate() override {
            // The target is cleared as it is used, so this acts once. Otherwise the next late
            // update would switch b off again after it is reactivated below.
            if (target) std::exchange(target, nullptr)->SetActive(false);
        }
        Node* target = nullptr;
    };
    b.Add<Closer>().target = &b;
    Frames(1);
    b.SetActive(true);
    Said();
    Frames(1);
    EXPECT_THAT(Said(), ElementsAre("c(Clone) update", "a(Clone) update", "b(Clone) update", "c(Clone) late",
                                    "a(Clone) late", "b(Clone) late"));
}

// What one behaviour's update does to those after it shows in the same frame: one stopped or destroyed is passed over,
// one stopped and run again keeps its place, and one that starts running waits for its start in the next frame.
TEST_F(SceneTest, AnUpdateThatStopsOrRunsOthersShowsInTheSameFrame) {
    struct Mover : Behaviour {
        void Update() override {
            // The first update falls in the frame in which the witnesses start, so acting on the
            // second finds them already running.
            if (++updates == 2) act();
        }
        std::function<void()> act;
        int updates = 0;
    };
    // Made first, so its update comes before those of the nodes it changes.
    Mover& mover = Make(R"({"name": "m"})").Add<Mover>();
    Node& a = Make(R"({"name": "a", "Witness": null})");
    Node& b = Make(R"({"name": "b", "Witness": null})");
    Node& c = Make(R"({"name": "c", "Witness": null})");
    Node& d = Make(R"({"name": "d", "active": false, "Witness": null})");
    Node& e = Make(R"({"name": "e", "Witness": null})");
    mover.act = [&] {
        a.SetActive(false);
        b.SetActive(false);
        b.SetActive(true);
        c.Destroy();
        // The log shows d starting after b's update and before the late updates: it gets a late
        // update in this frame and its first update in the next.
        d.SetActive(true);
        e.Get<Witness>().SetEnabled(false);
    };
    Frames(1);
    Said();
    Frames(2);
    EXPECT_THAT(Said(), ElementsAre("a(Clone) disable", "b(Clone) disable", "b(Clone) enable", "c(Clone) disable",
                                    "d(Clone) wake", "d(Clone) enable", "e(Clone) disable", "b(Clone) update",
                                    "d(Clone) start", "b(Clone) late", "d(Clone) late", "b(Clone) update",
                                    "d(Clone) update", "b(Clone) late", "d(Clone) late"));
    // Both started long ago, so they are enabled without a second start and join behind b and d.
    a.SetActive(true);
    e.Get<Witness>().SetEnabled(true);
    Frames(1);
    EXPECT_THAT(Said(), ElementsAre("a(Clone) enable", "e(Clone) enable", "b(Clone) update", "d(Clone) update",
                                    "a(Clone) update", "e(Clone) update", "b(Clone) late", "d(Clone) late",
                                    "a(Clone) late", "e(Clone) late"));
}

// A node's behaviours, and those of the nodes under it, end while its names still stand: an ending may read them.
TEST_F(SceneTest, BehavioursFreedWithTheirNodesStillReadTheNodesNames) {
    struct Mourner : Behaviour {
        ~Mourner() override {
            const Node* above = GetNode().Parent();
            *said = GetNode().name + " under " + (above ? above->name : "nothing");
        }
        std::string* said = nullptr;
    };
    // Declared before the nodes, as the destructors write through pointers to these strings. Names
    // this long keep their text in separate storage, so reading one after its end would touch
    // freed memory.
    std::string own, below;
    Node& parent = Make(R"({"name": "a parent whose name is too long to be kept in place"})");
    parent.Add<Mourner>().said = &own;
    Node& child = parent.AddChild("a child whose name is too long to be kept in place");
    child.Add<Mourner>().said = &below;
    parent.Destroy();
    // The nodes are freed at the end of a frame, so one has to run before the strings are read.
    Frames(1);
    EXPECT_EQ(own, "a parent whose name is too long to be kept in place(Clone) under nothing");
    EXPECT_EQ(below,
              "a child whose name is too long to be kept in place under a parent whose name is too long to be kept "
              "in place(Clone)");
}

// Looks for a child that its template lacks.
struct Seeker : Behaviour {
    void Update() override { GetNode().At("nowhere"); }
};

TEST_F(SceneTest, AStopInAFrameEndsTheRunCleanlyAfterTheGameHasSavedOnce) {
    int saves = 0;
    // Fails again from inside the handler: the count of 1 shows that the handler is not entered
    // twice, and the failure text stays that of the first failure.
    runtime->beforeFailing = [&] {
        ++saves;
        runtime->Fail("a second failure while saving");
    };
    Service<Behaviours>().Add<Seeker>("Seeker");
    Make(R"({"name": "a", "Witness": null, "children": [{"name": "b", "Seeker": null}]})");
    // In the first frame a updates, then b's lookup stops the run, so a gets no late update and
    // the other two frames add nothing.
    Frames(3);
    EXPECT_THAT(runtime->Failure(), HasSubstr("has no"));
    EXPECT_EQ(saves, 1);
    EXPECT_THAT(Said(),
                ElementsAre("a(Clone) wake", "a(Clone) enable", "a(Clone) start", "a(Clone) focus", "a(Clone) update"));
    runtime->Quit();
    EXPECT_THAT(Said(), testing::IsEmpty()) << "a failed run does not quit as a finished one";
    // Outside a frame the exception reaches the caller instead of being turned into a failure.
    EXPECT_THROW(SceneRoot().At("nowhere"), Stopped);
}

TEST_F(SceneTest, AMistakeInATemplateIsLoggedWithItsPlace) {
    // The spellings "Wittness" and "frend" must stay, as they are the mistakes to be reported.
    // Each mistake gives its own error, and the build carries on past it.
    Make(R"({"name": "a", "source": "A.yaml:3", "at": "left", "Wittness": {}, "Witness": {"frend": 1}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A.yaml:3: \"at\""), HasSubstr("A.yaml:3: \"Wittness\""),
                                          HasSubstr("A.yaml:3: \"frend\"")));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    Node& panel = Make(R"({"size": [400, 200], "at": [1000, 0], "scale": 2, "children": [
        {"stretch": [10, 20, 30, 40], "children": [{"anchor": "topRight", "at": [-5, -5]}]}]})");
    Node& corner = panel.Child({0, 0});
    // The insets are left, top, right, bottom: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140. The
    // right edge lies at 200 - 30 = 170 from the panel's centre and the top at 100 - 20 = 80, so
    // the corner, 5 inside both, is at 165 and 75 before the scale of 2.
    EXPECT_EQ(panel.Child(0).LocalRect().Size(), (Vec2{360, 140}));
    EXPECT_EQ(corner.Position(), (Vec3{1000 + 2 * 165, 2 * 75}));
    // The right edge moves to 300 - 30 = 270 and the corner to 265, with no frame needed in
    // between.
    panel.size.x = 600;
    EXPECT_EQ(corner.Position().x, 1000 + 2 * 265);

    panel.rotation = 90;
    // Takes a world position, so it must undo the panel's turn and scale; the tolerance covers the
    // rounding.
    corner.SetPosition({7, 8, 9});
    EXPECT_LT(Length(corner.Position() - Vec3{7, 8, 9}), 1e-3);

    // A walk down the tree, handed each parent's rectangle, finds what each node finds on its own.
    panel.Child(0).yaw = 30;
    corner.scale = {3, 1};
    Rect outer, own;
    // Fills outer as well as returning the transform, so it must come before the calls that take
    // outer as the parent's rectangle.
    const Affine panelToWorld = panel.ToWorld(outer);
    const Rect inner = panel.Child(0).LocalRect(outer);
    const Affine walked = panelToWorld * panel.Child(0).ToParent(outer) * corner.ToParent(inner);
    EXPECT_EQ(outer, panel.LocalRect());
    EXPECT_EQ(inner, panel.Child(0).LocalRect());
    const Vec3 far{50, -20, 4};
    EXPECT_EQ(corner.ToWorld(own).Point(far), walked.Point(far));
    EXPECT_EQ(corner.ToWorld().Point(far), walked.Point(far));
    EXPECT_EQ(own, corner.LocalRect());
}

// Never returns by itself: it ends when stopped, when its owner goes or with the run. The action
// is held by value in the coroutine, but the counter must outlive it. The count rises before the
// call, so the action sees the new number.
Routine Count(int* count, Action each) {
    for (;;) {
        co_await Seconds(1);
        ++*count;
        each();
    }
}

TEST_F(SceneTest, ANodeDestroyedFromItsOwnCallbackTakesItsWorkWithIt) {
    for (const std::string_view culprit : {"routine", "tween", "listener"}) {
        SCOPED_TRACE(culprit);
        Node& parent = Make(R"({"children": [{"Witness": {}}]})");
        Node& node = parent.Child(0);
        const Handle<Node> handle = node;
        // One of the three callbacks is guilty in each round. It destroys the parent, so the node
        // goes as part of a subtree, and then still writes to the node, whose memory must last
        // that long.
        const auto strike = [&](std::string_view who) -> Action {
            return [&parent, &node, guilty = who == culprit] {
                if (guilty) parent.Destroy();
                node.name = "memory lasts until the end of the frame";
            };
        };
        int steps = 0, laterCalls = 0;
        Event<> event;
        StartRoutine(node.Get<Witness>(), Count(&steps, strike("routine")));
        After(node, 1, strike("tween"));
        After(node, 1, [&] { ++laterCalls; });
        // Would run for 5 seconds, so it is still under way when the node goes.
        MoveTo(node, {1, 1, 1}, 5);
        event.Add(node, strike("listener"));
        event.Add(node, [&] { ++laterCalls; });

        if (culprit == "listener") event.Invoke();
        Wait(3);
        event.Invoke();
        EXPECT_FALSE(handle);
        // The listener strikes before any time has passed, hence 0. In the other rounds the
        // routine takes its first step before the node is destroyed.
        EXPECT_EQ(steps, culprit == "listener" ? 0 : 1);
        EXPECT_EQ(laterCalls, 0);
        EXPECT_EQ(SceneRoot().ChildCount(), 0);
    }
}

TEST_F(SceneTest, ARoutineKeepsTimeAndCanStopItself) {
    int steps = 0;
    RoutineId id{};
    // The action holds id by reference because it is assigned only once the routine has been
    // started; it is first read at step 600.
    id = StartRoutine(SceneRoot(), Count(&steps, [&] {
                          if (steps == 600) Service<Routines>().Stop(id);
                      }));
    // One frame short of 600 seconds at 60 frames a second. If each wait lost a frame to rounding,
    // 35999 / 61 would give 590 steps, not 599.
    Frames(600 * 60 - 1);
    EXPECT_EQ(steps, 599);
    Wait(5);
    EXPECT_EQ(steps, 600);
    EXPECT_FALSE(Service<Routines>().IsRunning(id));
}

// A routine that stops the run, or only fails it, leaves the rest of its frame undone, and the end of the run resumes
// no routine: what they would come back to, the scene and the windows, is being taken down.
TEST_F(SceneTest, NothingOfAFailedRunGoesOnAfterTheStop) {
    for (const bool leaves : {true, false}) {
        SCOPED_TRACE(leaves ? "stopped" : "failed");
        const Object window;  // outside the scene, as a window or a manager is
        int failing = 0, others = 0;
        StartRoutine(window, Count(&failing, [leaves] {
                         // Stop leaves the callback, so Fail is not reached; in the other round
                         // Fail returns and the routine runs on to its next wait.
                         if (leaves) Stop("damaged");
                         Runtime::Current().Fail("damaged");
                     }));
        StartRoutine(window, Count(&others, [] {}));
        // Both routines fall due at 1 second, and the failing one, started first, is resumed
        // first.
        Wait(1.5f);
        EXPECT_EQ(failing, 1);
        EXPECT_EQ(others, 0) << "the rest of the frame is left";
        EXPECT_EQ(runtime->Failure(), "damaged");
        // The window is still alive here, so it is not the loss of their owner that keeps the
        // routines from resuming.
        runtime.reset();
        EXPECT_EQ(others, 0) << "the end of the run resumed it";
        runtime.emplace(platform);
    }
}

// A whole number that an int cannot hold is refused as a text is, never cut down to another.
TEST_F(SceneTest, AWholeNumberBeyondAnIntIsRefusedAsAWrongTypeIs) {
    // The first two are 2^40 and -2^32, whose low 32 bits are zero: cut down to an int, either
    // would pass as 0.
    for (const char* given : {"1099511627776", "-4294967296", "\"7\""}) {
        SCOPED_TRACE(given);
        const Node& node = Make(fmt::format(R"({{"Witness": {{"count": {}}}}})", given));
        EXPECT_EQ(node.Get<Witness>().count, -1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"count\" of  must be a whole number")));
    }
    EXPECT_EQ(Make(R"({"Witness": {"count": 2147483647}})").Get<Witness>().count, 2147483647);
}

TEST_F(SceneTest, OverlapQueriesSeeShapesByLayer) {
    const Node& area = Make(R"({"at": [10, 0, 5], "children": [
        {"layer": "wall", "scale": 2, "Collider": {"box": [1, 1]}},
        {"layer": "sea", "Collider": {"ellipse": [8, 4], "outside": true}},
        {"layer": "wall", "active": false, "at": [0, 3], "Collider": {"box": [1, 1]}}]})");
    // The box is 1 wide at scale 2, so it ends at 10 + 1 = 11. A circle of radius 0.15 reaches
    // back to 10.95 from 11.1, but only to 11.05 from 11.2.
    EXPECT_TRUE(Overlaps(area, "wall", {11.1f, 0}, 0.15f));
    EXPECT_FALSE(Overlaps(area, "wall", {11.2f, 0}, 0.15f));
    EXPECT_FALSE(Overlaps(area, "wall", {10, 3}, 0.15f));
    // The shape is solid outside an ellipse 4 high, so its edge is at y = 2: 1.5 + 0.15 stays
    // within, 1.9 + 0.15 = 2.05 crosses it.
    EXPECT_FALSE(Overlaps(area, "sea", {10, 1.5f}, 0.15f));
    EXPECT_TRUE(Overlaps(area, "sea", {10, 1.9f}, 0.15f));
    EXPECT_TRUE(Overlaps(area, "sea", {50, 0}, 0.15f));
}

}  // namespace
}  // namespace Engine
