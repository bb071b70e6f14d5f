/*
 * Moves a finger or the mouse over scenes made from JSON and checks which node a point reaches and
 * what a listener there hears. Press, Move and Release of the fixture step the engine once, while
 * calls made straight on the Input service wait until frames run. Hits are looked for from front
 * to back, with widgets in the world before colliders.
 */
#include "Engine/Input/Pointers.h"

#include "Engine/PointerTest.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"

namespace Engine {
namespace {

// Writes down what it hears.
struct Listener : Behaviour, PointerHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    // Empties the record, so the next case starts from nothing.
    std::string Take() { return std::exchange(heard, ""); }

    std::string heard;
};

class PointersTest : public PointerTest {
protected:
    // Tells a node that stops the tap without taking it from a point where nothing is hit.
    std::string Reached(Vec2 point) {
        const Hit hit = HitTest(Pixel(point));
        return hit.tapped ? hit.tapped->name : hit.node ? "blocked" : "nothing";
    }
};

TEST_F(PointersTest, ATapReachesWhatIsDrawnInFront) {
    Make(R"({"Canvas": {"order": 1}, "children": [{"name": "above", "at": [0, 300], "size": 50, "Button": {}}]})");
    Show(R"({"name": "back", "size": [600, 800], "Button": {}, "children": [
              {"at": [0, -500], "size": 50, "Image": {"blocks": true}}]},
            {"name": "front", "size": 100, "Button": {"interactable": false}},
            {"at": [200, 0], "size": 100, "Image": {}},
            {"at": [-200, 0], "size": 100, "Image": {"blocks": true}},
            {"name": "hidden", "active": false, "at": [0, 150], "size": 50, "Button": {}},
            {"at": [0, -200], "size": 100, "Mask": {}, "children": [{"name": "cut", "size": [400, 50], "Button": {}}]})");
    // A button that is not interactable still takes the tap, and a plain image lets it through. At
    // (150, -200) the button named cut would be hit, but its mask is 100 wide, so back gets the
    // tap. (0, -500) lies outside back, which ends at -400, yet its child blocks there and the tap
    // goes up to back.
    const std::pair<Vec2, std::string> cases[] = {
        {{0, 0}, "front"},  {{200, 0}, "back"},    {{-200, 0}, "blocked"}, {{0, 150}, "back"},    {{0, 300}, "above"},
        {{0, -200}, "cut"}, {{150, -200}, "back"}, {{0, -500}, "back"},    {{340, 0}, "nothing"},
    };
    for (const auto& [point, name] : cases) EXPECT_EQ(Reached(point), name) << point.x << ", " << point.y;
}

TEST_F(PointersTest, ACanvasFollowsTheScreen) {
    const Node& corner = Show(R"({"anchor": "topRight", "at": [-100, -100], "size": 50, "Button": {}})").Child(0);
    platform.screenSize = {360, 800};
    Frames(1);
    // The canvas stays 720 units wide, so on 360 pixels a unit is half a pixel: 100 units from the
    // corner give 360 - 50 and 800 - 50.
    EXPECT_EQ(corner.Position(), (Vec3{310, 750, 0}));
    EXPECT_EQ(HitTest(ScreenCenter(corner).value()).tapped, &corner);
}

TEST_F(PointersTest, EveryPressEndsInAnUpAndOnlyATapClicks) {
    Node& node = Show(R"({"size": 200, "Button": {}})").Child(0);
    Listener& listener = node.Add<Listener>();
    // The button reaches 100 from its middle, so 60 is still on it and 300 is not. The release is
    // back in the middle in all cases, which does not win a lost click back. The tap area of the
    // last case is not removed, so a case after it would be covered too.
    const std::tuple<std::string, Action, std::string> cases[] = {
        {"rests", [] {}, "down up click "},
        {"wanders",
         [&] {
             Move({60, 0});
         },
         "down up click "},
        {"leaves",
         [&] {
             Move({300, 0});
         },
         "down exit up "},
        {"is hidden", [&] { node.SetActive(false), Frames(1), node.SetActive(true); }, "down exit up "},
        {"loses focus", [&] { runtime->SetFocus(false), runtime->SetFocus(true); }, "down exit up "},
        {"pinches", [&] { Service<Input>().Press(1, {}), Frames(1), Service<Input>().Release(1, {}); },
         "down exit up "},
        {"is covered", [&] { Show(R"({"stretch": 0, "TapArea": {}})"); }, "down exit up "},
    };
    for (const auto& [name, meanwhile, heard] : cases) {
        Press({});
        EXPECT_TRUE(node.sunk) << name;
        meanwhile();
        Release({});
        EXPECT_EQ(listener.Take(), heard) << name;
        EXPECT_FALSE(node.sunk) << name;
    }
}

TEST_F(PointersTest, ClicksThatComeBetweenTwoFramesAllCount) {
    Node& node = Show(R"({"size": 200, "Button": {}})").Child(0);
    int clicks = 0;
    // The first click leaves the button interactable and the second turns it off. Merged clicks
    // would give 1, and a third one handled without asking the button again would give 3.
    node.Get<Button>().onClick.Add(node, [&] { node.Get<Button>().interactable = ++clicks < 2; });
    for (int i = 0; i < 3; ++i) {
        Service<Input>().Press(Input::kMouse, Pixel({}));
        Service<Input>().Release(Input::kMouse, Pixel({}));
    }
    Frames(6);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(Service<Input>().MouseHeld());
}

TEST_F(PointersTest, AWindowMayBeDestroyedFromItsOwnClick) {
    Node& window = Show(R"({"size": 200, "Button": {}})");
    Button& button = window.Child(0).Get<Button>();
    window.Child(0).Add<Listener>();
    int later = 0;
    button.onClick.Add(window, [&] { window.Destroy(); });
    // Has the window as its owner too, so it must not run once the callback before it has
    // destroyed the window.
    button.onClick.Add(window, [&] { ++later; });
    Tap({});
    Tap({});
    EXPECT_EQ(SceneRoot().ChildCount(), 0);
    EXPECT_EQ(later, 0);
}

TEST_F(PointersTest, InTheWorldWidgetsComeBeforeCollidersAndAPanTapsNothing) {
    Make(R"({"at": [0, 0, -10]})").Add<Camera>();
    Node& world = Make(R"({"children": [
        {"name": "near", "at": [0, -0.5], "Collider": {"box": [2, 2]}},
        {"name": "far", "at": [0, 0.5], "Collider": {"box": [6, 6]}},
        {"name": "ground", "at": [0, -1], "Collider": {"box": [20, 20]}},
        {"at": [2, 0], "scale": 0.01, "Canvas": {"world": true}, "children": [
          {"name": "sign", "size": 100, "Button": {}}]}]})");
    Listener& near = world.At("near").Add<Listener>();
    world.At("far").Add<Listener>();
    Show(R"({"at": [0, 500], "size": 100, "TapArea": {}})");
    // At a distance of 10, 220 pixels are just under 2 units. That is past near, which reaches 1,
    // but on far, which reaches 3, and on the sign, which wins over far. The ground has no
    // listener, so it is not reached.
    EXPECT_EQ(Reached({}), "near");
    EXPECT_EQ(Reached({-220, 0}), "far");
    EXPECT_EQ(Reached({220, 0}), "sign");
    EXPECT_EQ(Reached({0, -500}), "nothing");

    // 40 pixels do not leave near, yet in the world they make a pan and cost the click, while a
    // screen button allowed 60.
    Drag({}, {40, 0});
    EXPECT_FALSE(Service<Pointers>().PressIsOnScreenWidget());
    Release({40, 0});
    EXPECT_EQ(near.Take(), "down exit up ");

    Press({});
    // The finger rests while the collider moves away from under it, which does not cost the click.
    world.At("near").offset.x = -3;
    Release({});
    EXPECT_EQ(near.Take(), "down up click ");

    Drag({0, 500}, {});
    // Tells where the press began, not where the finger is now.
    EXPECT_TRUE(Service<Pointers>().PressIsOnScreenWidget());
}

}  // namespace
}  // namespace Engine
