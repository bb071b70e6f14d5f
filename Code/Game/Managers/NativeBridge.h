// The game's conversation with the phone's native side: the calls that go out, and the two results that come back.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Game {

// The methods of the native side.
namespace NativeMethod {
inline constexpr std::string_view kAdReady = "AdReady";
inline constexpr std::string_view kAdClick = "AdClick";
inline constexpr std::string_view kAddEventLog = "AddEventLog";
inline constexpr std::string_view kPay = "pay";
inline constexpr std::string_view kPayEventLog = "PayEventLog";
inline constexpr std::string_view kLogEvent = "LogEvent";
inline constexpr std::string_view kStartAnalytics = "StartAnalytics";
inline constexpr std::string_view kSetAnalyticsLogging = "SetAnalyticsLogging";
inline constexpr std::string_view kAnalyticsEvent = "AnalyticsEvent";
inline constexpr std::string_view kAttributionEvent = "AttributionEvent";
inline constexpr std::string_view kCheckDependencies = "CheckDependencies";
inline constexpr std::string_view kRequestReview = "RequestReview";
inline constexpr std::string_view kLaunchReview = "LaunchReview";
}  // namespace NativeMethod

// Its answers, when all is well: to kAdReady, to kCheckDependencies, and to everything else.
inline constexpr std::string_view kNativeAdIsReady = "true";
inline constexpr std::string_view kNativeAvailable = "available";
inline constexpr std::string_view kNativeOk = "ok";

// Where an advertisement is offered. Msg_Ad carries the placement as a std::string.
namespace AdPlacement {
inline constexpr const char* kCreatureReward = "Ad1";
inline constexpr const char* kOfflineReward = "Ad2";
inline constexpr const char* kStore = "Ad3";
inline constexpr const char* kDiamonds = "Ad5";
inline constexpr const char* kSpeedUp = "Ad_Alading";
inline constexpr const char* kEnergy = "Ad_Energy";
inline constexpr const char* kPiggyBank = "Ad_PiggyBank";
inline constexpr const char* kShip = "Ad_Ship";
}  // namespace AdPlacement

// What the native side calls back, on a behaviour of the scene's node "World". A cancelled request calls nothing.
class NativeReceiver {
public:
    virtual void AdCallback(const std::string& placement) = 0;
    virtual void payCallBack(const std::string& product) = 0;

protected:
    ~NativeReceiver() = default;
};

class NativeBridge {
public:
    // The method's answer; "unavailable" where there is no native side.
    static std::string Call(std::string_view method, const Engine::Value::Array& arguments = {});

    // Asks whether an advertisement is ready and reports the answer back. Nothing on screen depends on it.
    static void CheckAd(const std::string& placement);
    // Starts the advertisement, then sends the window's events through AnalysicManager::Event_Ca.
    static void RequestAd(const std::string& placement, std::initializer_list<std::string> events);

    // Records what payCallBack is to grant, then asks for the payment of `product`.
    static void RequestPayment(const std::string& product, const std::string& pendingProduct, int diamonds);
    static void RequestPayment(const std::string& product, int diamonds) { RequestPayment(product, product, diamonds); }
    static void ReportStoreOpened();
};

}  // namespace Game
