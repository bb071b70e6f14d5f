// Loads templates, sprites, rigs, fonts and sounds by path, through the manifest. Each load counts as a use of the
// bundles it needs; most callers keep what they load for good.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Resources/IResMgr.h"

namespace Engine {
class Node;
}

namespace Framework {

class VnResources {
public:
    static constexpr const char* ART_CONFIG_PATH = "Art/Config.json";

    // Creates the loader and runs `onLoaded` once the manifest is read. An empty root does nothing.
    static void Load(const std::string& root, Action onLoaded);
    static bool isload();
    static IResMgr* Loader();  // null until it is created

    // Null for an empty path, an unlisted one, or an asset of another type.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        return Find(name).As<T>();
    }

    template <class T>
    static int AsyncLoad(const std::string& name, std::function<void(std::shared_ptr<T>)> action) {
        return AsyncFind(name, [action = std::move(action)](const LoadedAsset& asset) { action(asset.As<T>()); });
    }
    static std::vector<int> AsyncLoad(const std::vector<std::string>& names, IResMgr::OnProgress onProcess,
                                      IResMgr::OnAllLoaded onLoadEnd);
    static void LoadCancel(int id);
    static void LoadCancel(const std::vector<int>& ids);
    static void LoadCancel();

    static void UnloadAsset(const std::string& path, bool isForceUnload = false);
    // Lets go of one asset; its memory is freed with its bundle.
    template <class T>
    static void UnloadAsset(std::shared_ptr<T>& asset) {
        asset.reset();
    }
    // Bundles go when their uses end, so there is nothing to do.
    static void UnloadAll() {}

    static void Destroy(Node* node);

private:
    static LoadedAsset Find(const std::string& name);
    static int AsyncFind(const std::string& name, IResMgr::OnLoaded callback);

    std::unique_ptr<IResMgr> resLoader;
};

}  // namespace Framework
