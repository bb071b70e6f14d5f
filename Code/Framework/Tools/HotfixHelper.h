// Where downloaded code would live: `Service<HotfixHelper>()`. The game loads none, so it stays empty and never runs.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Framework {

struct HotfixHelper {
    // A class that the downloaded code makes in place of the program.
    struct Type {
        std::type_index Id;
        std::function<std::any()> Create;
    };

    // A plain T when the code has no such class.
    template <class T>
    T CreateInstance() const {
        for (const Type& type : Types)
            if (type.Id == typeid(T)) return std::any_cast<T>(type.Create());
        return T();
    }

    std::any Domain;  // the interpreter's
    std::string Code, Symbols;
    bool IsRunning = false;
    std::vector<Type> Types;
};

}  // namespace Framework
