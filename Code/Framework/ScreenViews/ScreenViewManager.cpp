/*
 * Builds one view for each registered class into the main layer, then enters the default view.
 * `Init` must come before `Start`, which uses `MainLayer` without a check.
 */
#include "Framework/ScreenViews/ScreenViewManager.h"

#include "Engine/Core/Log.h"

namespace Framework {

void ScreenViewManager::Init() {
    if (MainLayer) {
        LogError("已经执行过Awake");
        return;
    }
    MainLayer = &AddLayer();
    for (const ClassData* data : GetAllClassDatas()) {
        auto view = CreateInstance<IScreenView>(*data);
        if (!view) continue;
        // Set before registering, because the layer files the view under this id.
        view->Name = data->Attribute->IntTag;
        MainLayer->RegisterScreen(std::move(view));
        Log("创建screen:{}", data->Attribute->IntTag);
    }
}

void ScreenViewManager::Start() { MainLayer->BeginNavTo(defaultScreenTag); }

ScreenViewLayer& ScreenViewManager::AddLayer() {
    // The id is the list's size before the insertion, so the first layer gets 0. Layers are held
    // by pointer, so `MainLayer` stays valid when the list grows.
    return *screenViewList.emplace_back(std::make_unique<ScreenViewLayer>(static_cast<int>(screenViewList.size())));
}

}  // namespace Framework
