// The tables that tell the launcher what the program is made of: `Service<Program>()`. They are filled, in order,
// before the scene is loaded.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "Framework/Managers/ManagerBase.h"

namespace Framework {

struct Program {
    using Instance = IMgr& (*)();

    template <class Manager>
    void AddManager() {
        Managers.push_back([]() -> IMgr& { return Manager::Inst(); });
    }
    void Add(ClassType type) { Classes.push_back(std::move(type)); }

    std::vector<Instance> Managers;
    std::vector<ClassType> Classes;  // start hooks, windows, screen views, adaptors
    std::vector<std::type_index> Widgets;
    // Gives a language key's text, or an empty one.
    std::function<std::string(const std::string& key)> GetText = [](const std::string&) { return std::string(); };
};

// Adds the framework's managers, adaptors and behaviours. The game's managers come before them.
void RegisterFramework(Program& program);

}  // namespace Framework
