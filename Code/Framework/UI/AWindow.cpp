/*
 * Sends a message depth first through a tree of windows, then to the window's own handler. The
 * parent owns its sub-windows in a list whose order is the order of delivery.
 */
#include "Framework/UI/AWindow.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Tools/Strings.h"

namespace Framework {

void IWindow::SendMessage(const UIMessageData& uiMsg) {
    // Any handler may add sub-windows or unload this window.
    for (std::size_t i = 0; i < subWindowsMap.size() && Alive(); ++i) subWindowsMap[i].window->SendMessage(uiMsg);
    if (!Alive()) return;

    // The handlers are registered this late because the virtual call needs the finished derived
    // object. The flag is set before the call, so a message sent from within it doesn't register
    // them again.
    if (!std::exchange(actionsRegistered_, true)) RegisterActions();
    const auto found = callbackMap.find(uiMsg.Name);
    if (found != callbackMap.end()) found->second(uiMsg);
}

void IWindow::Destroy() {
    for (const SubWindow& sub : subWindowsMap)
        if (!sub.window->IsDestroy) sub.window->Destroy();
    IComponent::Destroy();
}

void IWindow::RegisterSubWindow(int index, std::unique_ptr<IWindow> win) {
    const auto found = std::ranges::find(subWindowsMap, index, &SubWindow::index);
    if (found == subWindowsMap.end()) {
        subWindowsMap.push_back({index, std::move(win)});
    } else {
        // The new window takes over the old one's place, so the delivery order stays. Ownership of
        // the old one passes to the scene.
        Service<Scene>().Retire(std::exchange(found->window, std::move(win)));
    }
}

IWindow* IWindow::SubWindowAt(int index) const {
    const auto found = std::ranges::find(subWindowsMap, index, &SubWindow::index);
    return found == subWindowsMap.end() ? nullptr : found->window.get();
}

void IWindow::ReportWrongPayload(const UIMessageData& message) const {
    LogError("{} takes another payload with message {}", NameOf(typeid(*this)), static_cast<int>(message.Name));
}

}  // namespace Framework
