// A message on the bus: `{Msg_Heart}`, `{Msg_Coin, true}`, `{Msg_Reward, &GetNode()}`.
#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <utility>

#include "Framework/Basics.h"
#include "Framework/UI/UIEnums.h"

namespace Framework {

class UIMessageData {
    // Sender and handler need not agree on the exact type: any whole number or enum travels as an int, any text as a
    // string, and a pointer to an object as a handle, since a message may wait longer than the object lives.
    template <class T>
    using Stored = std::conditional_t<
        (std::is_integral_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>, int,
        std::conditional_t<std::is_convertible_v<T, Object*>, Handle<Object>,
                           std::conditional_t<std::is_convertible_v<T, std::string>, std::string, T>>>;

public:
    UIMessageData(MainUIMsgEnum name) : Name(name) {}
    template <class T>
    UIMessageData(MainUIMsgEnum name, T data) : Name(name), Data(static_cast<Stored<T>>(std::move(data))) {}
    template <class T>
    UIMessageData(MainUIMsgEnum name, const Handle<T>& object) : UIMessageData(name, object.Get()) {}

    // The payload when it is a T, otherwise an empty T. An object is asked for by pointer: `GetData<Node*>()`.
    template <class T>
    T GetData() const {
        const auto* stored = std::any_cast<Stored<T>>(&Data);
        if (!stored) return T();
        if constexpr (std::is_pointer_v<T>) {
            return dynamic_cast<T>(stored->Get());
        } else {
            return static_cast<T>(*stored);
        }
    }

    bool HasData() const { return Data.has_value(); }
    // An object that has ended since it was sent counts as any kind of object.
    template <class T>
    bool Holds() const {
        const auto* stored = std::any_cast<Stored<T>>(&Data);
        if constexpr (std::is_pointer_v<T>) {
            return stored && (!*stored || GetData<T>());
        } else {
            return stored != nullptr;
        }
    }

    const MainUIMsgEnum Name;

private:
    std::any Data;
};

}  // namespace Framework
