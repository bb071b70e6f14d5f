/*
 * Owns the registered views by id and moves between them, keeping plain pointers to the current
 * view and the recent ones. Those pointers stay good because a view is not removed from `allViews`
 * once registered.
 */
#include "Framework/ScreenViews/ScreenViewLayer.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Framework/Tools/VnDebug.h"

namespace Framework {

void ScreenViewLayer::RegisterScreen(std::unique_ptr<IScreenView> view) {
    const int name = view->Name;
    // On a repeated id the first view stays and the new one is destroyed on return.
    if (!allViews.try_emplace(name, std::move(view)).second) LogError("Screen view {} is registered twice", name);
}

void ScreenViewLayer::BeginNavTo(int name) {
    if (currentView && currentView->Name == name) {
        VnDebug::LogError(fmt::format("别闹，当前就是{}", name));
        return;
    }
    const auto found = allViews.find(name);
    if (found == allViews.end()) return;

    found->second->BeginInit();
    if (currentView) currentView->BeginExit();
    currentViewIndex = kNewestView;
    currentView = found->second.get();
    navViews.push_back(currentView);
    // The eleventh entry pushes out the oldest.
    if (navViews.size() > kHistoryLength) navViews.erase(navViews.begin());
}

}  // namespace Framework
