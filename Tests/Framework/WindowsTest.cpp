/*
 * Runs the window framework against small windows declared here, which are registered under window
 * ids with templates from the package. A test changes a window's props, SetProps carries the
 * recorded changes through the bindings of Describe to the widgets, and the test reads the widgets
 * back. Messages go the other way: Send queues or delivers them, and the handlers, buttons and
 * actions note what reached them in one shared list, Heard, whose order the tests compare. The
 * fixture registers the windows before it launches the program, since loading an id that is not
 * registered only logs an error.
 */
#include "Engine/Animation/Skeleton.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Framework/FrameworkTest.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/AWindow.h"
#include "Framework/UI/Adaptors/ComponentValueAdaptorManager.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/ViewBinder.h"
#include "Framework/UI/Widgets/IButton.h"
#include "Framework/UI/Widgets/IDrag.h"

namespace Framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// A type of its own, so that Service keeps one such list for the handlers that write it and the
// fixture that reads it.
struct Heard : std::vector<std::string> {};
void Hear(std::string what) { Service<Heard>().push_back(std::move(what)); }

// The paths in Describe are relative to the row's root, so one description serves the items of the
// scroll list, the children under slots and the nested banner. Two bindings share the node buy:
// one sets its action, the other whether it can be pressed.
struct RowProps : PropsOf<RowProps> {
    std::string name, icon;
    Action buy;
    bool affordable = true;

    static void Describe(Bindings<RowProps>& bind) {
        bind.Text("name", &RowProps::name, "name");
        bind.Sprite("icon", &RowProps::icon, "icon");
        bind.Click("buy", &RowProps::buy, "buy");
        bind.Interactable("affordable", &RowProps::affordable, "buy");
    }
};

struct RowItem : Component<RowProps> {
    static constexpr ComponentAttribute kComponent{"UIPrefab/Row"};
};

// The same row as RowItem, but loaded in the background: IsLoad is still false right after
// CreateComponent.
struct LateRowItem : Component<RowProps> {
    static constexpr ComponentAttribute kComponent{"UIPrefab/Row", true};
};

struct ShopProps : PropsOf<ShopProps> {
    std::string title, rig, skin, animation;
    float progress = 0;
    int slotCount = 0;
    Action soft;
    RowProps banner;
    // Both lists hold the same kind of row but are bound differently: rows makes an item from the
    // template for each entry, while slots only fills the children that its node already has.
    PropsList<RowProps> rows, slots;

    // A computed member. It is bound to the visibility of the list, which is therefore hidden
    // while there are no rows.
    bool HasRows() const { return rows.Count() > 0; }

    static void Describe(Bindings<ShopProps>& bind) {
        bind.Bind("HasRows", &ShopProps::HasRows, "list", BindType::Transforms, AdaptorKeys::kShow);
        bind.Text("title", &ShopProps::title, "title");
        // The rig, the skin and the animation act on one node. The rig is named first because a
        // skin and an animation belong to the skeleton that it loads.
        bind.Skeleton("rig", &ShopProps::rig, "mascot");
        bind.Skin("skin", &ShopProps::skin, "mascot");
        bind.Animation("animation", &ShopProps::animation, "mascot");
        bind.Slider("progress", &ShopProps::progress, "bar");
        bind.ShowChildren("slotCount", &ShopProps::slotCount, "slots");
        bind.Bind("soft", &ShopProps::soft, "soft", BindType::IButton, AdaptorKeys::kOnClick);
        bind.Nested("banner", &ShopProps::banner, "banner");
        bind.Contents<RowItem>("rows", &ShopProps::rows, "list");
        bind.Children("slots", &ShopProps::slots, "slots");
    }
};

class Panel : public AWindow<> {
    void RegisterActions() override {
        On(Msg_Quest, [](const UIMessageData& message) { Hear(fmt::format("panel {}", message.GetData<int>())); });
        // Unloads the parent window while the parent is still handing out this very message. Sub
        // windows are served first, so Shop::OnHide is then never reached.
        On(Msg_Hide, [](const UIMessageData&) { UIManager::Inst().UnLoadWindow(Win_Shop); });
    }
};

class Shop : public AWindow<ShopProps> {
public:
    void Init() override {
        // The panel becomes part of the shop: it gets the shop's messages before the shop does and
        // goes when the shop is unloaded.
        AddSubWindow<Panel>(0, "panel");
        quit->onClick.Add(this, &Shop::Reload);
    }

    // Has no end of its own. It runs as long as the owner it was started with, which in the test
    // is the panel and not the shop.
    Routine Tick() {
        while (true) {
            Hear("tick");
            co_await Seconds(1);
        }
    }

private:
    void RegisterActions() override {
        // A handler may take the payload itself, as the first two do, or nothing. On converts the
        // payload to the parameter's type, and a node that was destroyed while its message waited
        // arrives as null.
        On(Msg_Quest, &Shop::OnQuest);
        On(Msg_Reward, &Shop::OnReward);
        On(Msg_Hide, &Shop::OnHide);
    }
    void OnQuest(int number) { Hear(fmt::format("shop {}", number)); }
    void OnReward(Node* creature) { Hear(creature ? creature->name : "gone"); }
    void OnHide() { Hear("hide"); }

    // As changing the language does; the window goes on using itself afterwards.
    void Reload() {
        // This runs inside the click of the window's own button. The old window, its props and its
        // quit node must outlast the unloading until the click returns, because the lines below
        // still use them. LoadWindow has by then made a second shop, which must not receive the
        // title set here.
        UIManager::Inst().UnLoadALLWindows();
        UIManager::Inst().LoadWindow(Win_Shop);
        Props->Set(&ShopProps::title, "old");
        SetProps();
        Hear(quit->GetNode().name);
    }

    // Filled from the template's node of that name before Init runs, which already uses it.
    Field<Button> quit{this, "quit"};
};

struct CarelessProps : PropsOf<CarelessProps> {
    std::string lost, title;
    static void Describe(Bindings<CarelessProps>& bind) {
        bind.Text("lost", &CarelessProps::lost, "nowhere");
        bind.Text("title", &CarelessProps::title, "title");
    }
};

struct Careless : AWindow<CarelessProps> {};

// Its template has no such node, and a text where it wants a button.
struct Unfit : AWindow<CarelessProps> {
    Field<Node> missing{this, "nowhere"};
    Field<Button> title{this, "title"};
};

// The adaptor keys that the shop does not use.
struct TrimProps : PropsOf<TrimProps> {
    Color ink{1, 0, 0, 1}, tint{0, 1, 0, 1};
    float fill = 0.25f;
    bool off = false;
    int shown = 2;
    std::string rig = "spine/blob", once = "hop", lostSprite = "image/none";
    Action listener = [] { Hear("added"); };

    static void Describe(Bindings<TrimProps>& bind) {
        using namespace AdaptorKeys;
        bind.TextColor("ink", &TrimProps::ink, "title");
        bind.ImageColor("tint", &TrimProps::tint, "bar/fill");
        bind.Fill("fill", &TrimProps::fill, "bar/fill");
        bind.Sprite("lostSprite", &TrimProps::lostSprite, "bar/fill");
        // Switches off the slider component and leaves its node active, whereas the next binding
        // hides a whole node.
        bind.Bind("enabled", &TrimProps::off, "bar", BindType::Slider, kEnabled);
        bind.Bind("active", &TrimProps::off, "banner/name", BindType::Text, kActive);
        bind.Bind("shown", &TrimProps::shown, "slots", BindType::TransformChild, kShowChildren);
        bind.Skeleton("rig", &TrimProps::rig, "mascot");
        bind.Bind("once", &TrimProps::once, "mascot", BindType::Skeleton, kSingleAnimation);
        // Adds to the listeners that the button has. The kOnClick binding below replaces them
        // instead, and as its value is a bool and no action, the button ends up with none.
        bind.Bind("button", &TrimProps::listener, "quit", BindType::Button, kAddListener);
        bind.Bind("soft", &TrimProps::listener, "soft", BindType::IButton, kAddListener);
        bind.Bind("noCallback", &TrimProps::off, "banner/buy", BindType::Button, kOnClick);
        bind.Bind("noKey", &TrimProps::fill, "title", BindType::Text, kFillAmount);
    }
};

class WindowsTest : public FrameworkTest {
protected:
    WindowsTest() {
        Program& program = Service<Program>();
        // Several ids share one template but have different window classes. Win_AD names a
        // template that the package lacks, and Win_Pop is left unregistered, for the tests of
        // failed loads.
        program.Add(Window<Shop>(Win_Shop, "UIPrefab/Shop"));
        program.Add(Window<Panel>(Win_Bag, "UIPrefab/Row"));
        program.Add(Window<Careless>(Win_Set, "UIPrefab/Shop"));
        program.Add(Window<Unfit>(Win_Quest, "UIPrefab/Shop"));
        program.Add(Window<Shop>(Win_AD, "UIPrefab/Unlisted"));
        // Only UI180 has a text. For any other key the answer is empty, and the title then shows
        // the string it was given.
        program.GetText = [](const std::string& key) { return key == "UI180" ? "Store" : ""; };
        Launch();
    }

    // The cast holds because Win_Shop is registered with the class Shop. The reference is good
    // until the window is unloaded.
    Shop& OpenShop() {
        windows.LoadWindow(Win_Shop);
        windows.ShowWindow(Win_Shop);
        return static_cast<Shop&>(*windows.GetWindow(Win_Shop));
    }
    static void Fill(PropsList<RowProps>& list, std::string_view names) {
        list.Clear();
        // One row for each letter, so "abc" makes three rows. Set records the name as changed,
        // which a plain assignment would not do.
        for (const char name : names) list.Add().Set(&RowProps::name, std::string(1, name));
    }
    static std::string ShownNames(const Node& parent) {
        std::string names;
        for (const auto& row : parent.Children())
            if (row->Active()) names += row->At("name").Get<Text>().text;
        return names;
    }

    // Member initialisers run before the constructor's body, so both references are taken before
    // the program is launched.
    UIManager& windows = UIManager::Inst();
    Heard& heard = Service<Heard>();
};

TEST_F(WindowsTest, MessagesWaitForTheWindowAndReachSubWindowsFirst) {
    Node& bee = SceneRoot().AddChild("bee");
    Send(Win_Shop, Msg_Quest, 1);
    Send(Win_Shop, Msg_Reward, &bee);
    // Sent as another integer type, and still read as an int by both handlers.
    Send(Win_Shop, Msg_Quest, std::size_t{2});
    // No window here handles this message. It waits with the others all the same, which makes the
    // four entries in the log line below.
    Send(Win_Shop, Msg_Coin, true);
    bee.Destroy();
    Frames(1);
    EXPECT_THAT(heard, IsEmpty());

    LoadAndSend(Win_Shop, Msg_Reward, &SceneRoot().AddChild("moth"));
    EXPECT_THAT(heard, ElementsAre("panel 1", "shop 1", "gone", "panel 2", "shop 2", "moth"));
    EXPECT_THAT(lines, IsSupersetOf({"push cache data 12", "推送数据：12 ,4条"}));
    EXPECT_FALSE(SceneRoot().At("UIRoot/Bottom/Shop(Clone)").Active());

    // A text for a handler of int, then a handle to something other than a Node: a payload of the
    // wrong kind is logged as an error.
    Send(Win_Shop, Msg_Quest, "three");
    Send(Win_Shop, Msg_Reward, Handle(VnLauncher::Inst()));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("another payload"), HasSubstr("another payload")));
}

TEST_F(WindowsTest, AHandlerThatUnloadsItsWindowLeavesTheRestWaiting) {
    Send(Win_Shop, Msg_Hide);
    Send(Win_Shop, Msg_Quest, 1);
    windows.LoadWindow(Win_Shop);
    EXPECT_EQ(windows.GetWindow(Win_Shop), nullptr);
    EXPECT_THAT(heard, IsEmpty());
    // Msg_Hide was used up by the first load, or this one would unload the window again. The
    // number stayed queued and arrives now.
    windows.LoadWindow(Win_Shop);
    EXPECT_THAT(heard, ElementsAre("panel 1", "shop 1"));
}

TEST_F(WindowsTest, AWindowUnloadsAllFromItsOwnButtonAndLeavesNothingBehind) {
    const Handle<Shop> shop = OpenShop();
    Fill(shop->Props->Change(&ShopProps::rows), "abc");
    shop->SetProps();
    const Handle<Panel> panel = shop->GetSubWindow<Panel>();
    IEnumeratorTool::StartCoroutine(panel, shop->Tick());
    // Waits for a window that is not loaded. Unloading all windows drops it, which is why "panel
    // 1" is not heard when Win_Bag is loaded below.
    Send(Win_Bag, Msg_Quest, 1);
    Frames(1);

    Tap({0, 400});
    // The routine ticks once a second, so if it outlived its owner, some thirty more ticks would
    // be heard here.
    Wait(31);
    windows.LoadWindow(Win_Bag);
    EXPECT_THAT(heard, ElementsAre("tick", "quit"));
    EXPECT_FALSE(shop || panel);
    // This is the second shop, loaded by Reload. Its title is untouched by what the old window
    // set.
    EXPECT_EQ(SceneRoot().At("UIRoot/Bottom/Shop(Clone)/title").Get<Text>().text, "");
    EXPECT_EQ(ComponentValueAdaptorManager::Inst().CachedViewCount(), 0);
    windows.UnLoadWindows({Win_Shop, Win_Bag});
    EXPECT_THAT(VnResources::Loader()->assetbundleMap, IsEmpty());
}

TEST_F(WindowsTest, ShowingPutsAWindowInFrontAndMisuseIsLogged) {
    windows.LoadWindows({Win_Shop, Win_Bag});
    windows.ShowWindow(Win_Shop);
    // The shop was loaded first, as child 0. Showing it moves it behind Win_Bag to #1, and later
    // siblings are drawn on top.
    EXPECT_TRUE(SceneRoot().At("UIRoot/Bottom/#1/quit").ActiveInHierarchy());
    // The shop is open already, so this is an error and it stays in Bottom. Only Win_Bag, shown
    // below, is found in Top.
    windows.ShowWindow(Win_Shop, true, UILayer::Top);
    windows.CloseWindow(Win_Bag);
    windows.ShowWindow(Win_Bag, true, UILayer::Top);
    EXPECT_EQ(SceneRoot().At("UIRoot/Top").ChildCount(), 1);
    windows.LoadWindow(Win_Pop);
    windows.ShowWindow(Win_Pop);
    windows.UnLoadWindow(Win_Pop);
    EXPECT_THAT(TakeErrors(), ElementsAre("UI处于[unload,lock,open]状态之一：12", "UI未加载或已经处于close状态：16",
                                          "未注册窗口，无法加载:6", "未加载UI：6", "不存在UI：6"));

    LoadAndSend(Win_AD, Msg_Quest, 1);
    EXPECT_THAT(heard, IsEmpty()) << "a window without its template gets no message";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UIPrefab/Unlisted"), HasSubstr("could not be loaded")));
}

TEST_F(WindowsTest, WindowsAndItemsLoadInTheBackground) {
    std::vector<std::string> progress;
    Send(Win_Shop, Msg_Quest, 1);
    // One id is named twice and one is not registered, and still the progress ends at its total,
    // 2/2.
    windows.AsyncLoadWindows({Win_Shop, Win_Shop, Win_Pop},
                             [&](int total, int done) { progress.push_back(fmt::format("{}/{}", done, total)); });
    windows.AsnyLoadWindow(Win_Bag, [] { Hear("unloaded meanwhile"); });
    // Unloaded before its loading is done, so its callback is never heard and only the shop stands
    // under Bottom.
    windows.UnLoadWindow(Win_Bag);
    const Handle<LateRowItem> item = CreateComponent<LateRowItem>();
    // The window object exists as soon as the load is asked for. IsLoad tells when its view is
    // there.
    EXPECT_FALSE(windows.GetWindow(Win_Shop)->IsLoad || item->IsLoad);
    Frames(20);
    EXPECT_TRUE(item->IsLoad);
    EXPECT_THAT(progress, ElementsAre("1/2", "2/2"));
    EXPECT_THAT(heard, ElementsAre("panel 1", "shop 1"));
    EXPECT_EQ(SceneRoot().At("UIRoot/Bottom").ChildCount(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("未注册窗口，无法加载:6", "不存在UI:6"));
}

TEST_F(WindowsTest, OnlyRecordedMembersReachTheirWidgets) {
    Shop& shop = OpenShop();
    const Node& view = *shop.Transform;
    ShopProps& props = *shop.Props;
    props.Set(&ShopProps::title, "UI180");
    // A plain assignment is not recorded, so SetProps leaves the slider at 0. After
    // SetAllPropertyChanged below, the same 0.5 does reach it.
    props.progress = 0.5f;
    shop.SetProps();
    EXPECT_EQ(view.At("title").Get<Text>().text, "Store");
    EXPECT_EQ(view.At("bar").Get<Slider>().GetValue(), 0);
    EXPECT_FALSE(props.IsChanged());

    props.SetValue("title", std::string("12.5a"));
    props.rig = "spine/blob";
    props.skin = "gold";
    props.animation = "hop";
    props.banner.Set(&RowProps::icon, "image/dots/2");
    props.banner.Set(&RowProps::affordable, false);
    props.SetAllPropertyChanged();
    shop.SetProps();
    EXPECT_EQ(view.At("title").Get<Text>().text, "12.5a");
    EXPECT_EQ(view.At("bar").Get<Slider>().GetValue(), 0.5f);
    EXPECT_EQ(view.At("mascot").Get<Skeleton>().SkinName(), "gold");
    EXPECT_EQ(view.At("mascot").Get<Skeleton>().AnimationName(), "hop");
    EXPECT_EQ(view.At("banner/icon").Get<Image>().sprite->name, "image/dots/2");
    EXPECT_FALSE(view.At("banner/buy").Get<Button>().interactable);
    EXPECT_FALSE(view.At("list").Active());
    // A computed member is listed after the fields, although Describe names it first.
    EXPECT_EQ(props.Members().back().name, "HasRows");
}

TEST_F(WindowsTest, TheRarerAdaptorKeysDoTheirJobs) {
    Node& view = VnResources::Load<Template>("UIPrefab/Shop")->Instantiate(SceneRoot());
    Button &quit = view.At("quit").Get<Button>(), &buy = view.At("banner/buy").Get<Button>();
    IButton& soft = view.At("soft").Get<IButton>();
    // Each button gets a listener before the binding, to show which bindings keep it: quit and
    // soft answer "kept" and then "added", while buy answers nothing.
    quit.onClick.Add(quit, [] { Hear("kept"); });
    soft.onClick.AddListener([] { Hear("kept"); });
    buy.onClick.Add(buy, [] { Hear("removed"); });
    TrimProps props;
    props.SetAllPropertyChanged();
    ViewBinder::SetComponentValue(view, props);

    const Image& image = view.At("bar/fill").Get<Image>();
    EXPECT_EQ(view.At("title").Get<Text>().color, props.ink);
    EXPECT_EQ(image.color, props.tint);
    EXPECT_EQ(image.fillAmount, props.fill);
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_FALSE(view.At("bar").Get<Slider>().IsRunning());
    EXPECT_FALSE(view.At("banner/name").Active());
    EXPECT_TRUE(view.At("slots/#1").Active() && !view.At("slots/#2").Active());
    EXPECT_EQ(view.At("mascot").Get<Skeleton>().AnimationName(), "hop");
    quit.onClick.Invoke();
    soft.onClick.Invoke();
    buy.onClick.Invoke();
    EXPECT_THAT(heard, ElementsAre("kept", "added", "kept", "added"));
    EXPECT_THAT(TakeErrors(), ElementsAre("【config】不存在资源:image/none", "不存在赋值字段:fillAmount"));
}

TEST_F(WindowsTest, AScrollListReusesItsItemsByPosition) {
    Shop& shop = OpenShop();
    const Node& content = shop.Transform->At("list/Viewport/Content");
    Handle<Node> first;
    for (const char* names : {"abc", "defgh", "ij"}) {
        Fill(shop.Props->Change(&ShopProps::rows), names);
        shop.SetProps();
        // Checked before the next frame: with "ij" after "defgh", the three surplus items must be
        // out of sight at once. After the frame they are gone and two children remain, of which
        // the first is still the node made for "a".
        EXPECT_EQ(ShownNames(content), names);
        if (!first) first = content.Child(0);
        Frames(1);
    }
    EXPECT_EQ(first.Get(), &content.Child(0));
    EXPECT_EQ(content.ChildCount(), 2);

    for (const char* word : {"replaced", "bought"}) {
        // Setting the action again replaces the click and does not add to it, so only the second
        // word is heard.
        shop.Props->Change(&ShopProps::rows)[1].Set(&RowProps::buy, [word] { Hear(word); });
        shop.SetProps();
    }
    content.At("#1/buy").Get<Button>().onClick.Invoke();
    EXPECT_THAT(heard, ElementsAre("bought"));
}

TEST_F(WindowsTest, AListDrivesTheChildrenThatAreThere) {
    Shop& shop = OpenShop();
    const Node& slots = shop.Transform->At("slots");
    // The node has three children: "cdefg" fills them with c, d and e, and the last two rows have
    // no place. An empty list hides them all.
    for (const auto& [names, shown] : {std::pair("ab", "ab"), {"", ""}, {"cdefg", "cde"}}) {
        Fill(shop.Props->Change(&ShopProps::slots), names);
        shop.SetProps();
        EXPECT_EQ(ShownNames(slots), shown);
    }
    shop.Props->Set(&ShopProps::slotCount, 1);
    shop.SetProps();
    EXPECT_EQ(ShownNames(slots), "c");
}

TEST_F(WindowsTest, ABadBindingIsLoggedAndTheOthersStillApply) {
    windows.LoadWindow(Win_Set);
    auto& window = static_cast<Careless&>(*windows.GetWindow(Win_Set));
    window.Props->title = "shown";
    window.Props->SetAllPropertyChanged();
    window.SetProps();
    // Props of another type are refused with an error, and the view keeps what it showed.
    window.SetProps(std::make_shared<RowProps>());
    EXPECT_EQ(window.Transform->At("title").Get<Text>().text, "shown");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("节点不存在:nowhere  -CarelessProps", "State不存在字段:lost", "类型转换失败:RowProps"));
}

TEST_F(WindowsTest, AFieldThatItsTemplateCannotFillIsLoggedAndStopsTheRun) {
    // Both fields are tried and logged before the load throws. The failure text names the first.
    EXPECT_THROW(windows.LoadWindow(Win_Quest), Stopped);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Unfit - nowhere"), "节点没有对应组件：type【Engine::Button】 - title"));
    EXPECT_THAT(Runtime::Current().Failure(), HasSubstr("Unfit has nothing fit for nowhere"));
}

TEST_F(WindowsTest, AnIButtonIsGreyWhilePressedAndFiresOnceForATap) {
    Shop& shop = OpenShop();
    shop.Props->Set(&ShopProps::soft, [] { Hear("tap"); });
    shop.SetProps();
    const Image& image = shop.Transform->At("soft").Get<Image>();
    Press({0, -400});
    EXPECT_FLOAT_EQ(image.color.r, IButton::kPressedGrey);
    Release({0, -400});
    EXPECT_EQ(image.color.r, 1);

    // The finger slides off the button, so the colour is back before the release, and the release
    // counts as no tap.
    Drag({0, -400}, {300, -400});
    EXPECT_EQ(image.color.r, 1);
    Release({300, -400});
    EXPECT_THAT(heard, ElementsAre("tap"));
}

TEST_F(WindowsTest, AnIDragForwardsADragToTheCallbacksThatAreSet) {
    IDrag& pad = Show(R"({"name": "pad", "size": [100, 100], "TapArea": {}, "IDrag": {}})").Child(0).Get<IDrag>();
    // No callback is set yet, so this drag must pass without calling one.
    Drag({0, 0}, {300, 0});
    Release({300, 0});

    Vec2 reached;
    pad.begindrag = [](const PointerEvent&, Node& node) { Hear("begin " + node.name); };
    pad.drag = [&reached](const PointerEvent& event, Node&) { reached = event.position; };
    pad.enddrag = [](const PointerEvent&, Node& node) { Hear("end " + node.name); };
    // A press without movement is not a drag, so "begin" must not be heard for it.
    Tap({0, 0});
    Drag({0, 0}, {0, 200});
    EXPECT_THAT(heard, ElementsAre("begin pad"));
    Release({0, 200});
    EXPECT_THAT(heard, ElementsAre("begin pad", "end pad"));
    // The drag goes on far outside the pad's 100 by 100, and the event gives its position in
    // screen pixels.
    EXPECT_EQ(reached, Pixel({0, 200}));
}

}  // namespace
}  // namespace Framework
