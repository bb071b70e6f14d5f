/*
 * Passes analytics calls on to the native side through NativeBridge. Init starts the analytics
 * with the account from the app settings, then asks for the dependency check, whose answer decides
 * whether app is filled. The event methods do not look at app: they hand their arguments on as
 * they are and drop what the bridge returns.
 */
#include "Game/Managers/AnalysicManager.h"

#include "Engine/Core/Log.h"
#include "Game/Data/AppSettings.h"
#include "Game/Managers/NativeBridge.h"

namespace Game {

void AnalysicManager::Init() {
    const AppSettings::Analytics& account = AppSettings::Instance().analytics;
    NativeBridge::Call(NativeMethod::kStartAnalytics, {account.appKey, account.channel});
    NativeBridge::Call(NativeMethod::kSetAnalyticsLogging, {false});

    const std::string status = NativeBridge::Call(NativeMethod::kCheckDependencies);
    // Any other status leaves app empty and is only logged, so the run goes on.
    if (status == kNativeAvailable) {
        app.emplace();
    } else {
        Engine::LogError("The app services' dependencies are not met: {}", status);
    }
}

void AnalysicManager::Event_Ca(const std::string& name) {
    NativeBridge::Call(NativeMethod::kAnalyticsEvent, {name});
    NativeBridge::Call(NativeMethod::kAttributionEvent, {name});
}

void AnalysicManager::Event_FireBase(const std::string& page, const std::string& key, const std::string& targetid,
                                     int before, int after, const std::string& gain, const std::string& use) {
    NativeBridge::Call(NativeMethod::kLogEvent, {page, key, targetid, before, after, gain, use});
}

void AnalysicManager::Report(const std::string& event, const std::string& page, const std::string& key,
                             const std::string& targetid) {
    Event_Ca(event);
    Event_FireBase(page, key, targetid);
}

}  // namespace Game
