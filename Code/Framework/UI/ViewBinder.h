// The components' one entry for loading, releasing and binding views.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Framework/Resources/VnResources.h"

namespace Framework {

class AStateBase;
class IComponent;

struct ViewBinder {
    // Applies the recorded changes to the view under the node.
    static void SetComponentValue(Node& view, AStateBase& aState);
    // Fills the component's fields from its view.
    static void SetTransformPath(IComponent& component);

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return VnResources::Load<T>(path);
    }
    template <class T>
    static int AsyncLoad(const std::string& path, std::function<void(std::shared_ptr<T>)> callback) {
        return VnResources::AsyncLoad<T>(path, std::move(callback));
    }
    static void Destroy(Node* node) { VnResources::Destroy(node); }
    static void Unload(const std::string& path) { VnResources::UnloadAsset(path, false); }
};

}  // namespace Framework
