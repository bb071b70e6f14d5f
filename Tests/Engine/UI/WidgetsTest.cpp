/*
 * Builds small scenes from JSON, plays them with a pointer or by direct calls, and checks the
 * positions, opacities and callbacks that follow. Points are measured from the middle of the
 * screen with y upwards, so a list 400 high reaches from 200 down to -200. A scroll position runs
 * from 0 at the start to 1 at the end, and the expected distances come from the content's length
 * less the viewport's.
 */
#include "Engine/Input/HitTest.h"
#include "Engine/PointerTest.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Covers.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Toggle.h"

namespace Engine {
namespace {

// Ten rows of 100 in a viewport of 400, which leaves 600 to scroll.
class ScrollViewTest : public PointerTest {
protected:
    // Each button notes the number of its row, so clicked tells which rows were hit and in what
    // order. The Column with fit makes the content as long as its rows.
    ScrollViewTest() {
        for (int i = 0; i < 10; ++i) {
            Node& row = list.Content().AddChild("row");
            row.size = {300, 100};
            row.Add<Button>().onClick.Add(row, [this, i] { clicked.push_back(i); });
        }
    }
    // The result goes below 0 while the list is pulled past its start. The factor 600 holds only
    // while all ten rows are active.
    float Scrolled() { return list.NormalizedPosition() * 600; }

    ScrollView& list = Show(R"({"size": 400, "ScrollView": {}, "children": [{"stretch": 0, "Mask": {}, "children": [
        {"anchor": [0, 1, 1, 1], "pivot": "top", "Column": {"fit": true}}]}]})")
                           .Child(0)
                           .Get<ScrollView>();
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClicking) {
    // The finger rests before it lets go, so the list stays at the 200 it was dragged. The tap at
    // 150 is 50 below the top edge and so 250 down the content, which is row 2. A click caused by
    // the drag itself would appear in the list as well.
    Drag({0, -150}, {0, 50});
    Wait(0.5f);
    Release({0, 50});
    Wait(1);
    EXPECT_NEAR(Scrolled(), 200, 1);
    Tap({0, 150});
    EXPECT_EQ(clicked, std::vector{2});
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndComesToRestAtTheEnd) {
    Drag({0, -150}, {0, 250});
    // The finger lets go without a rest, so the list moves on past the 400 it was dragged.
    Release({0, 250});
    EXPECT_GT(Scrolled(), 410);
    Wait(2);
    EXPECT_NEAR(Scrolled(), 600, 0.01f);
}

TEST_F(ScrollViewTest, AFingerStopsAGlidingList) {
    Drag({0, -150}, {0, 50});
    Release({0, 50});
    const float caught = Scrolled();
    Press({});
    Wait(0.5f);
    EXPECT_NEAR(Scrolled(), caught, 0.01f);
}

TEST_F(ScrollViewTest, PulledPastAnEndItGivesALittleAndSpringsBack) {
    // The list is already at its start, so the 300 the finger moves down all go past the end. The
    // list follows by less than half of that.
    Drag({0, 150}, {0, -150});
    EXPECT_LT(Scrolled(), -30);
    EXPECT_GT(Scrolled(), -150);
    Release({0, -150});
    Wait(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndAndAShorterListIsPulledBack) {
    Service<Input>().Move(Input::kMouse, Pixel({}));
    Service<Input>().Scroll(-100);
    Frames(1);
    EXPECT_NEAR(Scrolled(), 600, 0.01f);
    // The two rows left are shorter than the viewport, so the list has to return to its top. There
    // the tap, 50 below the edge, hits row 0.
    for (int i = 2; i < 10; ++i) list.Content().Child(i).SetActive(false);
    Tap({0, 150});
    EXPECT_EQ(clicked, std::vector{0});
}

using WidgetsTest = PointerTest;

TEST_F(WidgetsTest, ASidewaysListWithoutInertiaStopsWhereItIsLeft) {
    ScrollView& pager = Show(R"({"size": 400, "ScrollView": {"horizontal": true, "inertia": false}, "children": [
        {"stretch": 0, "children": [{"anchor": "left", "pivot": "left", "size": [1400, 400]}]}]})")
                            .Child(0)
                            .Get<ScrollView>();
    pager.SetNormalizedPosition(0.5f);
    // There are 1400 - 400 = 1000 to scroll. From 500, a drag of 200 to the left leads to 700, and
    // without inertia the quick release adds nothing.
    Drag({100, 0}, {-100, 0});
    Release({-100, 0});
    Wait(1);
    EXPECT_NEAR(pager.NormalizedPosition(), 0.7f, 0.001f);
}

TEST_F(WidgetsTest, AListHintsThatThereIsMoreUntilItsEndIsInView) {
    Node& canvas = Show(R"({"size": 400, "ScrollView": {"more": "../more"}, "children": [{"stretch": 0, "Mask": {},
        "children": [{"anchor": [0, 1, 1, 1], "pivot": "top", "size": [0, 1000]}]}]}, {"name": "more"})");
    ScrollView& list = canvas.Child(0).Get<ScrollView>();
    Frames(1);
    EXPECT_TRUE(canvas.At("more").Active());
    // Of the 600 to scroll, 0.9 leaves 60 below the edge, so the hint has to stay.
    list.SetNormalizedPosition(0.9f);
    Frames(1);
    EXPECT_TRUE(canvas.At("more").Active());
    list.SetNormalizedPosition(1);
    Frames(1);
    EXPECT_FALSE(canvas.At("more").Active());
    list.Content().size.y = 300;  // it shrinks, and all of it is in view
    list.SetNormalizedPosition(0);
    Frames(1);
    EXPECT_FALSE(canvas.At("more").Active());
}

TEST_F(WidgetsTest, LayoutsPlaceTheirActiveChildren) {
    struct Case {
        std::string_view layout;
        Vec2 size;
        std::vector<Vec2> centres;
    };
    // In the first row the widths 100, 40 and 80 with two gaps of 10 make 240, which starts at
    // -120 when centred: the centres are -70, 10 and 80. In the fitted column the heights 40, 60
    // and 20, two gaps of 10 and a padding of 5 at both ends make 150.
    const Case cases[] = {
        {R"("Row": {"spacing": 10})", {300, 300}, {{-70, 0}, {10, 0}, {80, 0}}},
        {R"("Row": {"align": "topLeft", "padding": [5, 7, 0, 0]})", {300, 300}, {{-95, 123}, {-25, 113}, {35, 133}}},
        {R"("Column": {"spacing": 10, "padding": 5, "fit": true})", {300, 150}, {{0, 50}, {0, -10}, {0, -60}}},
        {R"("Grid": {"cell": [120, 50], "spacing": 20, "fit": true})", {300, 120}, {{-70, 35}, {70, 35}, {-70, -35}}},
    };
    for (const auto& [layout, size, centres] : cases) {
        Node& node = Show("{" + std::string(layout) + R"(, "size": 300, "children": [
            {"size": [100, 40]}, {"size": 500, "active": false}, {"size": [40, 60], "pivot": "topLeft"},
            {"Column": {"fit": true}, "size": [80, 0], "children": [{"size": 20}]}]})")
                         .Child(0);
        std::vector<Vec2> found;
        // Child 1 is inactive and must take up no room. Centres are compared, so the topLeft pivot
        // of child 2 must not shift its place.
        for (const int child : {0, 2, 3}) found.push_back(ScreenCenter(node.Child(child)).value() - Pixel({}));
        EXPECT_EQ(found, centres) << layout;
        EXPECT_EQ(node.LocalRect().Size(), size) << layout;
    }
}

TEST_F(WidgetsTest, OneToggleOfAGroupIsOnWhileALoneOneFlips) {
    Node& canvas = Show(R"({"ToggleGroup": {}, "children": [
          {"name": "a", "at": [-100, 0], "size": 80, "Toggle": {"on": true, "onNode": "#0"}, "children": [{}]},
          {"name": "b", "at": [100, 0], "size": 80, "Toggle": {}}]},
        {"name": "lone", "at": [0, 200], "size": 80, "Toggle": {}})");
    std::string changes;
    for (Node* node : {&canvas.At("#0/a"), &canvas.At("#0/b"), &canvas.At("lone")}) {
        node->Get<Toggle>().onValueChanged.Add(node,
                                               [&, node](bool on) { changes += node->name + (on ? "+ " : "- "); });
    }
    // The second tap on b changes nothing, because a group keeps its chosen toggle on, while the
    // lone one flips back.
    for (const Vec2 point : {Vec2{100, 0}, {100, 0}, {0, 200}, {0, 200}}) Tap(point);
    EXPECT_EQ(std::exchange(changes, ""), "a- b+ lone+ lone- ");
    EXPECT_FALSE(canvas.At("#0/a/#0").Active());

    // The group must also keep to one choice while it is inactive, when a toggle is set by code.
    canvas.SetActive(false);
    canvas.At("#0/a").Get<Toggle>().SetOn(true);
    EXPECT_EQ(changes, "b- a+ ");
    EXPECT_TRUE(canvas.At("#0/a/#0").Active());
}

TEST_F(WidgetsTest, APopupOverAnotherHidesItsFrameWhileItShowsAndNothingAfterIt) {
    Node& window = Show(R"({"children": [{"name": "dim"}, {"name": "frame", "opacity": 0.5},
        {"name": "child", "active": false, "Covers": {}}, {"name": "later"},
        {"name": "album", "children": [{"name": "list"}, {"name": "card", "active": false, "Covers": {"parents": 1}}]}]})")
                       .Child(0);
    const auto opacities = [&] {
        std::vector<float> found;
        for (const char* name : {"dim", "frame", "later", "album", "album/list"})
            found.push_back(window.At(name).opacity);
        return found;
    };
    // With parents at 1 the card hides what comes before it in album, and also what comes before
    // album in the window. The album itself has to stay visible, because the card is inside it.
    window.At("album/card").SetActive(true);
    EXPECT_EQ(opacities(), (std::vector<float>{0, 0, 0, 1, 0}));
    window.At("album/card").SetActive(false);
    EXPECT_EQ(opacities(), (std::vector<float>{1, 0.5f, 1, 1, 1}));
    // The second round shows that the frame gets its own 0.5 back each time, and not the 0 it had
    // while covered.
    for (int round = 0; round < 2; ++round) {
        window.At("child").SetActive(true);
        EXPECT_EQ(opacities(), (std::vector<float>{0, 0, 1, 1, 1}));
        // Its window closes with it open, and comes back.
        window.SetActive(false);
        EXPECT_EQ(opacities(), (std::vector<float>{1, 0.5f, 1, 1, 1}));
        window.SetActive(true);
        EXPECT_EQ(opacities(), (std::vector<float>{0, 0, 1, 1, 1}));
        window.At("child").SetActive(false);
        EXPECT_EQ(opacities(), (std::vector<float>{1, 0.5f, 1, 1, 1}));
    }
}

}  // namespace
}  // namespace Engine
