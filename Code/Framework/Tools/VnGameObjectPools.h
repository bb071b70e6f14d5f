// Reusable instances of the built-in templates, one pool for each path. An instance keeps its id for life.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Node.h"
#include "Framework/Basics.h"

namespace Engine {
class Template;
}

namespace Framework {

class VnGameObjectPools {
public:
    // Hands over the instance that has been free longest, inactive, before it returns.
    static void LoadFormPools(const std::string& name, const std::function<void(int id, Node& instance)>& callback);
    static void ReturnToPools(const std::string& name, int id);
    static void PreLoadFromPools(const std::string& name, int count);
    static void Clear();

private:
    struct GameObjectRecord {
        void Grow();

        std::shared_ptr<Template> source;
        std::deque<int> unuseList;
        std::vector<Handle<Node>> gameobjList;
    };
    static GameObjectRecord& RecordOf(const std::string& name);

    std::map<std::string, GameObjectRecord> gameObjPoolsMap;
};

}  // namespace Framework
