// Creates the registered screen views and enters the first one as the last step of start-up.
#pragma once

#include <memory>
#include <vector>

#include "Framework/Managers/ManagerBase.h"
#include "Framework/ScreenViews/ScreenViewLayer.h"

namespace Framework {

class ScreenViewManager : public ManagerBase<ScreenViewManager, ScreenViewAttribute> {
public:
    void Init() override;
    void Start() override;
    ScreenViewLayer& AddLayer();

    ScreenViewLayer* MainLayer = nullptr;  // null before `Init`

private:
    static constexpr ScreenViewEnum defaultScreenTag = ScreenViewEnum::Main;

    std::vector<std::unique_ptr<ScreenViewLayer>> screenViewList;
};

}  // namespace Framework
