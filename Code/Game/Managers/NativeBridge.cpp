/*
 * Turns the game's requests into named calls that all pass through Call, so the check for a
 * platform without a native side sits in one place. Answers are plain strings, and the callers
 * here ignore all but the one to kAdReady.
 */
#include "Game/Managers/NativeBridge.h"

#include "Engine/Platform/Native.h"
#include "Engine/Platform/Platform.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GameManager.h"

namespace Game {
namespace {

// The codes of the native side's own event logs.
constexpr int kAdWasReady = 6;
constexpr int kAdWasNotReady = 9;
constexpr int kStoreOpened = 1;

}  // namespace

std::string NativeBridge::Call(std::string_view method, const Engine::Value::Array& arguments) {
    Engine::Native* native = Engine::GetPlatform().native;
    return native ? native->Call(method, arguments) : "unavailable";
}

void NativeBridge::CheckAd(const std::string& placement) {
    // "unavailable" is not "true", so a platform without a native side counts as not ready.
    const bool ready = Call(NativeMethod::kAdReady, {placement}) == kNativeAdIsReady;
    Call(NativeMethod::kAddEventLog, {ready ? kAdWasReady : kAdWasNotReady});
}

void NativeBridge::RequestAd(const std::string& placement, std::initializer_list<std::string> events) {
    Call(NativeMethod::kAdClick, {placement});
    for (const std::string& event : events) AnalysicManager::Inst().Event_Ca(event);
}

void NativeBridge::RequestPayment(const std::string& product, const std::string& pendingProduct, int diamonds) {
    // Recorded first, so that a result that comes back at once already finds its grant.
    GameManager::Inst().SetStu(pendingProduct);
    GameManager::Inst().SetDiamondNum(diamonds);
    Call(NativeMethod::kPay, {product});
}

void NativeBridge::ReportStoreOpened() { Call(NativeMethod::kPayEventLog, {kStoreOpened}); }

}  // namespace Game
