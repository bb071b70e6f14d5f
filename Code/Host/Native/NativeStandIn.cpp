/*
 * Answers the game's native calls by method name, after logging each one. Questions about
 * readiness get their fixed answers, and other methods get kNativeOk at once. For an ad or a
 * payment that means only that the card is up; its result comes later through NativeCards.
 */
#include "Host/Native/NativeStandIn.h"

#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"
#include "Game/Managers/NativeBridge.h"
#include "Host/Native/NativeCards.h"

namespace Host {

using namespace Game::NativeMethod;

std::string NativeStandIn::Call(std::string_view method, const Engine::Value::Array& arguments) {
    Record(method, arguments);
    if (method == kAdReady) return std::string(Game::kNativeAdIsReady);
    if (method == kCheckDependencies) return std::string(Game::kNativeAvailable);
    // The first call of a run, from which on the hidden cards are part of the scene.
    if (method == kStartAnalytics) NativeCards::InScene();
    if (method == kAdClick) NativeCards::InScene().ShowAd(arguments.at(0).AsString());
    if (method == kPay) NativeCards::InScene().ShowPayment(arguments.at(0).AsString());
    return std::string(Game::kNativeOk);
}

void NativeStandIn::Record(std::string_view method, const Engine::Value::Array& arguments) {
    Engine::Value::Array call{method};
    call.insert(call.end(), arguments.begin(), arguments.end());
    // Index 0 holds the method, so this replaces the first argument, and the key reaches neither
    // the file nor the calls kept in memory.
    if (method == kStartAnalytics) call.at(1) = "(application key)";
    log_.Add(std::move(call), Engine::GetPlatform().dataFolder + "/" + kLogFileName);
}

}  // namespace Host
