// A set of screen views, one of which is current, and the history of those entered.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "Framework/ScreenViews/IScreenView.h"

namespace Framework {

class ScreenViewLayer {
public:
    static constexpr std::size_t kHistoryLength = 10;

    explicit ScreenViewLayer(int id) : layerid(id) {}

    void RegisterScreen(std::unique_ptr<IScreenView> view);
    void BeginNavTo(ScreenViewEnum id) { BeginNavTo(static_cast<int>(id)); }
    void BeginNavTo(int name);

    const std::vector<IScreenView*>& History() const { return navViews; }  // oldest first

    const int layerid;

private:
    static constexpr int kNewestView = -1;

    std::map<int, std::unique_ptr<IScreenView>> allViews;
    std::vector<IScreenView*> navViews;
    IScreenView* currentView = nullptr;
    int currentViewIndex = kNewestView;  // the place in the history
};

}  // namespace Framework
