/*
 * Static front for the one loader held by `Service<VnResources>()`. Calls are passed on to that
 * loader once `Load` with a root has created it. Before that, loads come back empty and cancels
 * and unloads do nothing, so callers need no check of their own.
 */
#include "Framework/Resources/VnResources.h"

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Node.h"
#include "Framework/Resources/AssetBundleMgr.h"

namespace Framework {

void VnResources::Load(const std::string& root, Action onLoaded) {
    // A further call with a root replaces the loader.
    if (!root.empty()) Service<VnResources>().resLoader = std::make_unique<AssetBundleMgr>(root, std::move(onLoaded));
}

bool VnResources::isload() { return Loader() != nullptr; }

IResMgr* VnResources::Loader() { return Service<VnResources>().resLoader.get(); }

std::vector<int> VnResources::AsyncLoad(const std::vector<std::string>& names, IResMgr::OnProgress onProcess,
                                        IResMgr::OnAllLoaded onLoadEnd) {
    // Without a loader neither callback runs, so the empty list is the caller's only sign that
    // nothing was started.
    if (!isload()) return {};
    // The loader takes the two callbacks in the opposite order: completion first, then progress.
    return Loader()->AsyncLoad(names, std::move(onLoadEnd), std::move(onProcess));
}

void VnResources::LoadCancel(int id) {
    if (isload()) Loader()->LoadCancel(id);
}

void VnResources::LoadCancel(const std::vector<int>& ids) {
    for (const int id : ids) LoadCancel(id);
}

void VnResources::LoadCancel() {
    if (isload()) Loader()->LoadCalcelAll();
}

void VnResources::UnloadAsset(const std::string& path, bool isForceUnload) {
    if (!path.empty() && isload()) Loader()->UnloadAsset(path, isForceUnload);
}

void VnResources::Destroy(Node* node) {
    if (node && node->Alive()) node->Destroy();
}

LoadedAsset VnResources::Find(const std::string& name) {
    // An empty name is a quiet miss, while a missing loader is logged below.
    if (name.empty()) return {};
    if (isload()) return Loader()->Load(name);
    LogError("{} was asked for before start-up had created the loader", name);
    return {};
}

int VnResources::AsyncFind(const std::string& name, IResMgr::OnLoaded callback) {
    // The callback is dropped, not called with an empty asset, when there is no loader.
    return isload() ? Loader()->AsyncLoad(name, std::move(callback)) : IResMgr::kNoTask;
}

}  // namespace Framework
