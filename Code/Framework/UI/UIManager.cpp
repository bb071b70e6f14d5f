/*
 * Keeps the loaded windows in one list and routes messages to them by id. A load creates the
 * window, enters it in the list, lets it build its view, hides that view under the bottom layer,
 * and then hands over the messages that waited for the id. Showing and closing work on a window in
 * the list and leave it there; unloading takes it out. Init has to run first, since the layer
 * nodes found there are the parents that loads and shows use.
 */
#include "Framework/UI/UIManager.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Tools/VnDebug.h"
#include "Framework/UI/AWindow.h"

// A window's own code runs inside most of these operations, and may load and unload windows. So none of them keeps a
// place in the maps across a call to a window.

namespace Framework {
namespace {

// In the order of UILayer, whose value is the index: UILayer::Top is 2 and so gives "UIRoot/Top".
constexpr std::array kLayerPaths{"UIRoot/Bottom", "UIRoot/Center", "UIRoot/Top"};

int Number(WinEnum id) { return static_cast<int>(id); }

}  // namespace

// The list may grow or shift while a pointer to a window is in use. The unique_ptr keeps the
// window itself at one address, but a reference to an Entry does not survive such a change.
struct UIManager::Entry {
    WinEnum id;
    std::unique_ptr<IWindow> window;
    // Set once unloading has begun, so that a window which unloads itself while closing is not
    // closed twice.
    bool leaving = false;
};

// Defined here because the header only declares Entry and IWindow, and destroying the list needs
// both complete.
UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::Init() {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        layers_.at(i) = SceneRoot().Find(kLayerPaths.at(i));
        if (!layers_.at(i)) LogError("The scene has no {}", kLayerPaths.at(i));
    }
}

void UIManager::SendMessage(WinEnum index, const UIMessageData& uiMsg) {
    // The watcher sees a message once, when it is sent. PushCaheData calls the window directly, so
    // a message that waited is not reported again on delivery.
    if (watcher_) watcher_(index, uiMsg);
    if (IWindow* window = GetWindow(index)) {
        window->SendMessage(uiMsg);
    } else {
        uiDataCacheMap[index].push_back(uiMsg);
    }
}

void UIManager::LoadWindow(WinEnum uiIndex) {
    IWindow* window = AdmitOrReport(uiIndex);
    if (!window) return;
    // Messages sent during this call go straight to the window, ahead of older ones that still
    // wait for PushCaheData.
    window->Load(LayerRoot(UILayer::Bottom));
    Park(uiIndex, window);
    PushCaheData(uiIndex);
}

void UIManager::LoadWindows(const std::vector<WinEnum>& ids) {
    for (const WinEnum id : ids) LoadWindow(id);
}

void UIManager::AsnyLoadWindow(WinEnum uiIndex, Action action) {
    const Handle<IWindow> window = AdmitOrReport(uiIndex);
    if (!window) return;
    const auto onLoaded = [this, uiIndex, window, action = std::move(action)] {
        Park(uiIndex, window);
        // The handle is tested again because Park removes a window that got no view. The action
        // runs before the waiting messages are delivered.
        if (window && action) action();
        PushCaheData(uiIndex);
    };
    window->AsyncLoad(onLoaded, LayerRoot(UILayer::Bottom));
}

void UIManager::AsyncLoadWindows(const std::vector<WinEnum>& ids, const OnProgress& loadProcessAction) {
    // Repeated ids count once, so {Win_Bag, Win_Shop, Win_Bag} reports a total of 2.
    std::vector<WinEnum> distinct;
    for (const WinEnum id : ids)
        if (std::ranges::count(distinct, id) == 0) distinct.push_back(id);
    // Each callback holds a copy of countOne and may run after this function has returned, so the
    // copies share one counter on the heap.
    const auto countOne = [loadProcessAction, total = static_cast<int>(distinct.size()),
                           done = std::make_shared<int>()] {
        ++*done;
        if (loadProcessAction) loadProcessAction(total, *done);
    };

    for (const WinEnum id : distinct) {
        if (const IWindow* known = GetWindow(id)) {
            if (!known->IsLoad) continue;
            LogError("已经加载过并未卸载{}", Number(id));
            countOne();
        } else if (const Handle<IWindow> window = Admit(id)) {
            const auto onLoaded = [this, id, window, countOne] {
                // Progress is reported before the window is parked and gets its waiting messages,
                // so the last report comes ahead of both steps for that window.
                countOne();
                Park(id, window);
                PushCaheData(id);
            };
            window->AsyncLoad(onLoaded, LayerRoot(UILayer::Bottom));
        } else {
            LogError("不存在UI:{0}", Number(id));
            countOne();
        }
    }
}

void UIManager::ShowWindow(WinEnum index, bool /*resetMask*/, UILayer layer) {
    IWindow* window = GetWindow(index);
    if (!window) {
        LogError("未加载UI：{0}", Number(index));
    } else if (window->IsOpen || !window->Transform) {
        LogError("UI处于[unload,lock,open]状态之一：{0}", Number(index));
    } else {
        // Without a layer node the window stays under its present parent and still opens.
        // MoveToFront follows the change of parent, so that it places the window among those of
        // the new layer.
        if (Node* root = LayerRoot(layer)) window->Transform->SetParent(*root);
        window->Transform->MoveToFront();
        window->Open();
    }
}

void UIManager::CloseWindow(WinEnum index, bool /*isMask*/) {
    IWindow* window = GetWindow(index);
    if (!window) {
        LogError("不存在UI：{0}", Number(index));
    } else if (!window->IsOpen || !window->IsLoad) {
        LogError("UI未加载或已经处于close状态：{0}", Number(index));
    } else {
        window->Close();
    }
}

void UIManager::UnLoadWindow(WinEnum index) {
    const auto entry = std::ranges::find(windowMap, index, &Entry::id);
    if (entry == windowMap.end()) {
        LogError("不存在UI：{0}", Number(index));
        return;
    }
    if (std::exchange(entry->leaving, true)) return;
    IWindow& window = *entry->window;
    if (window.IsLoad) window.Close();
    // Close may have removed this window, or even loaded another under the same id, so the entry
    // found above can no longer be used. Only the window that was closed here is removed.
    if (GetWindow(index) == &window) Remove(index);
}

void UIManager::UnLoadWindows(const std::vector<WinEnum>& ids) {
    for (const WinEnum id : ids) UnLoadWindow(id);
}

void UIManager::UnLoadALLWindows() {
    // The ids are copied because closing a window can change the list. GetWindow then skips those
    // that an earlier window has already taken with it.
    std::vector<WinEnum> ids;
    for (const Entry& entry : windowMap) ids.push_back(entry.id);
    for (const WinEnum id : ids)
        if (GetWindow(id)) UnLoadWindow(id);
    // What a closing window has loaded goes too.
    while (!windowMap.empty()) Remove(windowMap.front().id);
    uiDataCacheMap.clear();
}

IWindow* UIManager::GetWindow(WinEnum index) const {
    const auto entry = std::ranges::find(windowMap, index, &Entry::id);
    return entry == windowMap.end() ? nullptr : entry->window.get();
}

std::unique_ptr<IWindow> UIManager::CreateWindow(WinEnum uiIndex) const {
    const ClassData* data = GetClassData(Number(uiIndex));
    std::unique_ptr<IWindow> window = data ? CreateInstance<IWindow>(*data) : nullptr;
    if (window) {
        // The cast relies on windows being registered with a UIAttribute, as the Window template
        // does.
        window->SetResourcePath(static_cast<const UIAttribute&>(*data->Attribute).ResourcePath);
    } else {
        LogError("未注册窗口，无法加载:{}", Number(uiIndex));
    }
    return window;
}

// A window enters the map before it loads, so that it gets what is sent to it meanwhile.
IWindow* UIManager::Admit(WinEnum id) {
    auto window = CreateWindow(id);
    return window ? windowMap.emplace_back(Entry{id, std::move(window)}).window.get() : nullptr;
}

// Null means there is nothing to load: the id is already in the list, or no class is registered
// for it. A window that is still loading is passed over without a log line.
IWindow* UIManager::AdmitOrReport(WinEnum id) {
    if (const IWindow* known = GetWindow(id)) {
        if (known->IsLoad) VnDebug::Log(fmt::format("已经加载过并未卸载{}", Number(id)), "red");
        return nullptr;
    }
    IWindow* window = Admit(id);
    if (!window) VnDebug::Log(fmt::format("不存在UI:{}", Number(id)), "red");
    return window;
}

void UIManager::Park(WinEnum id, const Handle<IWindow>& window) {
    if (!window) return;
    if (window->Transform) {
        window->Transform->SetActive(false);
        // Hiding the view can run code that ends it, so Transform is tested a second time.
        if (Node* bottom = LayerRoot(UILayer::Bottom); bottom && window->Transform)
            window->Transform->SetParent(*bottom);
    } else {
        // Its handlers could not work without a view.
        LogError("The template of window {} could not be loaded", Number(id));
        Remove(id);
    }
}

// Delivers one message at a time and looks up both the window and its queue again for each, since
// a handler may send, load or unload. If three wait and the second one's handler unloads the
// window, two are counted and the third stays for the next load.
void UIManager::PushCaheData(WinEnum uiIndex) {
    if (!uiDataCacheMap.contains(uiIndex) || !GetWindow(uiIndex)) return;
    int count = 0;
    while (IWindow* window = GetWindow(uiIndex)) {
        const auto pending = uiDataCacheMap.find(uiIndex);
        if (pending == uiDataCacheMap.end() || pending->second.empty()) break;
        // Copied and taken off the queue before the call, so a handler that leads back here does
        // not get the same message again.
        const UIMessageData message = pending->second.front();
        pending->second.pop_front();
        window->SendMessage(message);
        VnDebug::LogFormat("push cache data {}", Number(uiIndex));
        ++count;
    }
    VnDebug::LogFormat("推送数据：{0} ,{1}条", Number(uiIndex), count);
}

// The id must be in the list, as the result of the search is not tested. The entry goes before
// Destroy runs, so code called from there finds the id free. The scene then takes ownership,
// because the call may have come from the window's own code.
void UIManager::Remove(WinEnum id) {
    const auto entry = std::ranges::find(windowMap, id, &Entry::id);
    std::unique_ptr<IWindow> window = std::move(entry->window);
    windowMap.erase(entry);
    window->Destroy();
    Service<Scene>().Retire(std::move(window));
}

// Null for a value outside the three layers and for a layer whose node was not found or has ended.
Node* UIManager::LayerRoot(UILayer layer) const {
    const auto position = static_cast<std::size_t>(layer);
    return position < layers_.size() ? layers_.at(position).Get() : nullptr;
}

}  // namespace Framework
