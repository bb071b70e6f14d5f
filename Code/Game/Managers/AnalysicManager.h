// Reports what the player does to the analytics and attribution services, through the native side.
#pragma once

#include <optional>
#include <string>

#include "Game/Managers/Attributes.h"

namespace Game {

class AnalysicManager : public Framework::ManagerBase<AnalysicManager, AnalysicAttribute> {
public:
    // Stands for the app services' default application, which lives on the native side.
    struct App {};

    void Init() override;

    // Sends a six-digit event number or an attribution token to both services.
    void Event_Ca(const std::string& name);

    // An economic action: where, what, on what, a value before and after it, and what was gained and spent.
    void Event_FireBase(const std::string& page, const std::string& key, const std::string& targetid, int before = 0,
                        int after = 0, const std::string& gain = "", const std::string& use = "");

    // An event, then the action that it stands for.
    void Report(const std::string& event, const std::string& page, const std::string& key, const std::string& targetid);

    std::optional<App> app;  // once the dependency check has succeeded
};

}  // namespace Game
