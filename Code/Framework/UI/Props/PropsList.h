// A list of props, one for each row of a view. Entries keep their address, and copies of the list share them.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Framework/UI/Props/AStateBase.h"

namespace Framework {

// The list as the adaptors see it.
class PropsItems {
public:
    int Count() const { return static_cast<int>(entries.size()); }
    void Clear() { entries.clear(); }

    std::vector<std::shared_ptr<PropsBase>> entries;
};

template <class P>
class PropsList : public PropsItems {
public:
    P& Add(std::shared_ptr<P> entry = std::make_shared<P>()) {
        return static_cast<P&>(*entries.emplace_back(std::move(entry)));
    }

    P& operator[](std::size_t index) const { return static_cast<P&>(*entries.at(index)); }

    struct Iterator {
        P& operator*() const { return (*list)[index]; }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;

        const PropsList* list;
        std::size_t index;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, entries.size()}; }
};

}  // namespace Framework
