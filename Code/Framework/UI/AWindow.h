// A window: a component that handles messages and may host sub-windows. docs/content.md shows how to add one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Framework/UI/Component.h"
#include "Framework/UI/UIMessageData.h"

namespace Framework {

class IWindow : public IComponent {
public:
    // To every sub-window, open or not, and then to this window's own handler.
    void SendMessage(const UIMessageData& uiMsg);
    void Destroy() override;

    // Null unless the window's props are a P.
    template <class P>
    P* GetProps() {
        return dynamic_cast<P*>(&AnyProps());
    }

    // Makes a sub-window over the node at that path. Its `Init` is left to the caller.
    template <class W>
    W& AddSubWindow(int index, std::string_view path) {
        W* window = new W;
        RegisterSubWindow(index, std::unique_ptr<IWindow>(window));
        window->SetView(Transform->At(path));
        return *window;
    }
    // A sub-window that had the index is replaced in its place.
    void RegisterSubWindow(int index, std::unique_ptr<IWindow> win);

    // The first sub-window that is a W; the one with that index if it is a W.
    template <class W>
    W* GetSubWindow() const {
        for (const SubWindow& sub : subWindowsMap)
            if (W* found = dynamic_cast<W*>(sub.window.get())) return found;
        return nullptr;
    }
    template <class W>
    W* GetSubWindow(int index) const {
        return dynamic_cast<W*>(SubWindowAt(index));
    }

protected:
    using Handler = std::function<void(const UIMessageData&)>;

    // Lists the handlers, one `On` for each message. It runs before the first message, whether or not `Init` has.
    virtual void RegisterActions() {}

    // A later handler of a message replaces an earlier one. A method takes nothing, the message, or the payload:
    // `Unlock(int index)`, `Reward(Node* creature)`.
    void On(MainUIMsgEnum name, Handler handler) { callbackMap[name] = std::move(handler); }
    template <class W>
    void On(MainUIMsgEnum name, void (W::*method)()) {
        On(name, [window = static_cast<W*>(this), method](const UIMessageData&) { (window->*method)(); });
    }
    template <class W, class Parameter>
    void On(MainUIMsgEnum name, void (W::*method)(Parameter)) {
        using Payload = std::remove_cvref_t<Parameter>;
        On(name, [this, method](const UIMessageData& message) {
            W* window = static_cast<W*>(this);
            if constexpr (std::is_same_v<Payload, UIMessageData>) {
                (window->*method)(message);
            } else {
                if (message.HasData() && !message.Holds<Payload>()) ReportWrongPayload(message);
                (window->*method)(message.GetData<Payload>());
            }
        });
    }

private:
    struct SubWindow {
        int index;
        std::unique_ptr<IWindow> window;
    };

    virtual PropsBase& AnyProps() = 0;
    IWindow* SubWindowAt(int index) const;
    void ReportWrongPayload(const UIMessageData& message) const;

    std::map<MainUIMsgEnum, Handler> callbackMap;
    std::vector<SubWindow> subWindowsMap;
    bool actionsRegistered_ = false;
};

// `AWindow<>` is a window without props of its own. Windows with different props can share a `Base`.
template <class T = PropsBase, class Base = IWindow>
class AWindow : public Component<T, Base> {
private:
    PropsBase& AnyProps() final { return *this->Props; }
};

}  // namespace Framework
