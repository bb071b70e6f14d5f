// Loads, shows, closes and unloads windows, and is the message bus between them, the world and the rules:
// `UIManager::Inst().SendMessage(Win_Game, {Msg_Coin, true})`.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Managers/ManagerBase.h"
#include "Framework/UI/UIMessageData.h"

namespace Engine {
class Node;
}

namespace Framework {

class IWindow;

struct UIAttribute : ManagerAtrribute {
    UIAttribute(WinEnum id, std::string resPath)
        : ManagerAtrribute(static_cast<int>(id)), ResourcePath(std::move(resPath)) {}

    std::string ResourcePath;
};

// A line of the table of windows.
template <class W>
ClassType Window(WinEnum id, std::string templatePath) {
    return Class<W>(UIAttribute(id, std::move(templatePath)));
}

class UIManager : public ManagerBase<UIManager, UIAttribute> {
public:
    using OnProgress = std::function<void(int total, int done)>;

    UIManager();
    ~UIManager() override;
    void Init() override;

    // A window that exists gets the message at once, open or not; otherwise it waits until the window is loaded.
    void SendMessage(WinEnum index, const UIMessageData& uiMsg);
    // Sees every message as it is sent, before any window does.
    void Watch(std::function<void(WinEnum, const UIMessageData&)> watcher) { watcher_ = std::move(watcher); }

    // Leaves the window hidden under the bottom layer, and hands it the messages that waited.
    void LoadWindow(WinEnum uiIndex);
    void LoadWindows(const std::vector<WinEnum>& ids);
    void AsnyLoadWindow(WinEnum uiIndex, Action action);
    void AsyncLoadWindows(const std::vector<WinEnum>& ids, const OnProgress& loadProcessAction);

    // Puts a loaded, closed window in front on its layer and opens it.
    void ShowWindow(WinEnum index, bool resetMask = true, UILayer layer = UILayer::Bottom);
    void CloseWindow(WinEnum index, bool isMask = true);

    void UnLoadWindow(WinEnum index);
    void UnLoadWindows(const std::vector<WinEnum>& ids);
    // Also drops every message that waits.
    void UnLoadALLWindows();

    IWindow* GetWindow(WinEnum index) const;
    std::unique_ptr<IWindow> CreateWindow(WinEnum uiIndex) const;

private:
    struct Entry;

    IWindow* Admit(WinEnum id);
    IWindow* AdmitOrReport(WinEnum id);
    void Park(WinEnum id, const Handle<IWindow>& window);
    void PushCaheData(WinEnum uiIndex);
    void Remove(WinEnum id);
    Node* LayerRoot(UILayer layer) const;

    std::vector<Entry> windowMap;  // in the order of loading
    std::array<Handle<Node>, 3> layers_;
    std::map<WinEnum, std::deque<UIMessageData>> uiDataCacheMap;
    std::function<void(WinEnum, const UIMessageData&)> watcher_;
};

// The short form: `Send(Win_Game, Msg_Heart)`, `Send(Win_Game, Msg_Coin, true)`.
template <class... Payload>
void Send(WinEnum window, MainUIMsgEnum name, const Payload&... payload) {
    UIManager::Inst().SendMessage(window, UIMessageData(name, payload...));
}

// How most popups are opened: loads the window unless it is loaded, and sends it its message.
template <class... Payload>
void LoadAndSend(WinEnum window, MainUIMsgEnum name, const Payload&... payload) {
    UIManager::Inst().LoadWindow(window);
    Send(window, name, payload...);
}

}  // namespace Framework
