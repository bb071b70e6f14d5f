// The driver itself, and drawing through it, on small scenes of their own in place of the game's.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Engine/Input/Input.h"
#include "Engine/Input/Pointers.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Play/PlayTest.h"
#include "Playtest/Commands.h"
#include "Playtest/Inspect.h"

namespace Playtest {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Follows the mouse and glides on, as the island's camera does.
struct Panner : Behaviour {
    // The exchange stores the current position and returns the previous one. It runs in each
    // frame, pressed or not, so a new press does not start with a leap from where the last drag
    // ended.
    void Update() override {
        const Input& input = Service<Input>();
        const Vec2 moved = input.MousePosition() - std::exchange(last, input.MousePosition());
        const bool pans =
            input.MouseHeld() && !input.MouseDown() && moved != Vec2{} && !Service<Pointers>().PressIsOnScreenWidget();
        // Dragging 50 to the right gives a speed of -1, so the world seems to follow. Without a
        // drag the speed drops to nine tenths a frame, about 35% after ten frames, and the view
        // glides on after a release.
        speed = pans ? moved * -0.02f : speed * 0.9f;
        GetNode().offset += WithZ(speed, 0);
    }
    Vec2 last, speed;
};

class DriverTest : public PlayTest {
protected:
    // Clear comes before the two nodes, or it would take them along. The names eye and ui are what
    // the tests look up.
    void SetUp() override {
        Start(0);
        Service<Scene>().Clear();
        Add(SceneRoot(), "eye", R"({"at": [0, 1, -10], "Camera": {}})");
        Add(SceneRoot(), "ui", R"({"Canvas": {}})");
    }

    // The click handler outlives this call, so it keeps its own copy of the name. A button deeper
    // in the template records nothing.
    Node& Add(Node& parent, const std::string& name, std::string_view json) {
        Node& node = Template(Value::Parse(json).value()).Instantiate(parent);
        node.name = name;
        if (auto* button = node.TryGet<Button>()) button->onClick.Add(node, [this, name] { taps.push_back(name); });
        return node;
    }
    // Returns the inner rows node, not the list. A row is 140 high and the list 700, so at most
    // five fit and row5 starts out of view.
    Node& AddList(int rows) {
        Node& content =
            Add(Find("ui"), "list", R"({"size": [600, 700], "ScrollView": {}, "Image": {"sprite": "kit/panel"},
            "children": [{"name": "view", "stretch": 20, "Mask": {}, "children": [
                {"name": "rows", "anchor": "top", "pivot": [0.5, 1], "size": [560, 0], "Column": {"fit": true}}]}]})")
                .At("view/rows");
        for (int i = 0; i < rows; ++i) {
            Add(content, fmt::format("row{}", i),
                R"({"size": [560, 140], "Button": {}, "Image": {"sprite": "kit/row"}, "children": [
                {"at": [-200, 0], "size": 110, "Image": {"sprite": "image/captain"}},
                {"size": [250, 100], "Text": {"text": "Teapot Café 찻주전자 茶壺咖啡館"}},
                {"at": [200, 0], "size": [140, 70], "Image": {"sprite": "kit/buttonGreen"}, "Text": {"text": "1.50a", "color": "#fff", "outline": "#5b4036"}}]})");
        }
        return content;
    }
    Value Run(std::string_view command) { return RunCommand(GetDriver(), command); }

    std::vector<std::string> taps;
};

TEST_F(DriverTest, TapsOnlyWhatAPlayerCould) {
    Node& ui = Find("ui");
    Add(ui, "go on", R"({"at": [0, 300], "size": 100, "Button": {}, "children": [{"name": "label", "size": 20}]})");
    Add(ui, "hidden", R"({"active": false, "size": 100, "Button": {}})");
    Add(ui, "far", R"({"at": [500, 0], "size": 100, "Button": {}})");
    Add(ui, "grey", R"({"at": [0, -300], "size": 100, "Button": {"interactable": false}})");
    // The lid is added later, on the same centre and twice as wide, so it takes the taps.
    Add(ui, "under", R"({"size": 100, "Button": {}})");
    Add(ui, "lid", R"({"size": 200, "Image": {"color": "#000", "blocks": true}})");

    const std::pair<const char*, const char*> refusals[] = {
        {"tap ui/nothing", "missing"},          {"tap ui/hidden", "inactive"},  {"tap ui/far", "off screen"},
        {"hold ui/grey 1", "not interactable"}, {"tap ui/under", "covered by"}, {"reach ui/far", "cannot be reached"},
        {"wait soon", "not a number"},          {"wait -1", "not a number"},    {"click 1", "usage: click X Y"},
        {"cheat", "unknown command"},
    };
    for (const auto& [command, reason] : refusals) EXPECT_THAT(Run(command)["error"].AsString(), HasSubstr(reason));
    // A refused command must take no game time, not even a hold or a wait.
    EXPECT_EQ(Time(), 0);
    EXPECT_THAT(Targets(), ElementsAre("ui/go on"));

    for (const char* command : {"tap ui/go on", "hold ui/#0/label 0.5", "click 360 340"}) {
        EXPECT_TRUE(Run(command)["ok"].AsBool()) << command;
    }
    EXPECT_THAT(taps, ElementsAre("go on", "go on", "go on"));
}

// Rows are buttons, so a scrolling drag that counted as a click would leave an extra name in taps.
TEST_F(DriverTest, ReachesListRowsWithoutTappingAnyOnTheWay) {
    AddList(40);
    EXPECT_THAT(Run("tap ui/list/view/rows/row5")["error"].AsString(), HasSubstr("off screen"));
    for (const char* row : {"row39", "row20", "row0"}) ReachAndTap(fmt::format("ui/list/view/rows/{}", row));
    EXPECT_THAT(taps, ElementsAre("row39", "row20", "row0"));
}

TEST_F(DriverTest, ReachesAFarButtonOfTheWorldAtAnyZoomUnlessTheCameraIsHeld) {
    Node& sign = Add(SceneRoot(), "sign", R"({"at": [-20, 9, 10], "scale": 0.01, "Canvas": {"world": true}})");
    Add(sign, "open", R"({"size": 60, "Button": {}})");
    Add(Find("ui"), "bar", R"({"anchor": "top", "size": [720, 500], "Button": {}})");
    // Nothing moves the camera until Panner is added, so Reach has to give up.
    EXPECT_THROW(Reach("sign/open"), Failure);

    Find("eye").Add<Panner>();
    for (const float z : {-25.0f, -10.0f, 5.0f}) {
        Find("eye").offset = {10, -5, z};
        Reach("sign/open");
        // If Reach returned during the glide, the camera would drift on in these two seconds and
        // the tap could miss.
        Wait(2);
        Tap("sign/open");
    }
    EXPECT_THAT(taps, ElementsAre("open", "open", "open"));
}

// Wrapping and slight shrinking are accepted, so just the last three names are reported.
TEST_F(DriverTest, ReportsTextsThatDoNotFit) {
    const std::pair<const char*, const char*> texts[] = {
        {"wraps", R"({"text": "Tiny people"})"},
        {"shrinks a little", R"({"text": "Dragonflies"})"},
        {"tiny", R"({"text": "Counterrevolutionary"})"},
        {"stiff", R"({"text": "Dragonflies", "shrink": false})"},
        {"strange", R"({"text": "\u0e01"})"},
    };
    for (const auto& [name, text] : texts)
        Add(Find("ui"), name, fmt::format(R"({{"size": [130, 70], "Text": {}}})", text));
    EXPECT_THAT(FaultyTexts(), ElementsAre(HasSubstr("Counterrevolutionary' shrank"),
                                           HasSubstr("stiff 'Dragonflies' leaves"), HasSubstr("lacks a glyph")));
}

TEST_F(DriverTest, MovesTheWallClock) {
    Wait(2);
    Away(-100);
    GetDriver().Restart(1000);
    // The shifts add up across the restart: 2 waited, 100 taken back and 1000 away make 902.
    EXPECT_EQ(GetPlatform().wallClock(), options.now + 902);
}

TEST_F(DriverTest, DrawsACrowdAmongBuildingsBehindAListInFewCalls) {
    for (int i = 0; i < 58; ++i) {
        const bool building = i % 7 == 1;
        Node& thing = Add(SceneRoot(), "thing",
                          building ? R"({"Sort": {}, "scale": 4, "Picture": {"sprite": "kit/lock"}})"
                                   : R"({"Sort": {}, "Skeleton": {"rig": "spine/person/SkeletonData"}})");
        // Factors coprime to 100 scatter the things without chance, so the picture repeats from
        // run to run. Thing 1 gets x 3.7 - 5 = -1.3 and y 2.65 + 5 = 7.65.
        thing.offset = {static_cast<float>(i * 37 % 100) / 10 - 5, static_cast<float>(i * 53 % 100) / 20 + 5, 10};
        if (i % 3 != 0) continue;
        Add(thing, "bubble", R"({"at": [0, 1.3], "scale": 0.01, "size": [130, 60], "Canvas": {"world": true},
            "Image": {"sprite": "kit/bubble"}, "Text": {"text": "1.25a"}})");
    }
    AddList(8);
    const FrameStats stats = GetDriver().Frames(2);
    // The lower bound catches an empty picture. The upper one fails if the 58 things and 20
    // bubbles take a call each, 78 even without the list.
    EXPECT_GE(stats.drawCalls, 4);
    EXPECT_LE(stats.drawCalls, 60);
    Shot("crowd");
}

// Uses PlayTest itself, because the SetUp of DriverTest would start the game before the saves are
// edited.
TEST_F(PlayTest, EditedSavesAreWhatTheGameStartsFrom) {
    EditSaves([](Game::DataAsset& game, Game::CardsData&) { game.Diamond = 321; });
    Start(0);
    EXPECT_EQ(GetDriver().State()["game"]["Diamond"].AsInt(), 321);

    EditSaves([](Game::DataAsset& game, Game::CardsData&) { game.Diamond += 1; });
    Start(0);
    EXPECT_EQ(Game::DataAsset::Instance().Diamond, 322);
}

}  // namespace
}  // namespace Playtest
