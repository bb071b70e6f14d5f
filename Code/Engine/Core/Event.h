// A list of listeners, each of which is dropped when its owner ends.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

using Action = std::function<void()>;

template <class... Args>
class Event {
public:
    void Add(Owner owner, std::function<void(Args...)> listener) {
        listeners_.push_back({std::move(owner), std::move(listener)});
    }
    // A member function of the owner: `button.onClick.Add(this, &Shop::Buy)`.
    template <class T, class Base>
    void Add(T* owner, void (Base::*method)(Args...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    void Clear() { listeners_.clear(); }

    // Listeners may add, clear or destroy as they please: those present at the call run, if their owner still lives.
    void Invoke(Args... args) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner) listener.call(args...);
        }
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners_;
};

}  // namespace Engine
