#include "Host/Native/NativeCards.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/Managers/NativeBridge.h"

namespace Host {

using Engine::Button;
using Engine::Node;
using Game::NativeReceiver;

namespace {

constexpr const char* kRootName = "Native";
constexpr const char* kTemplate = "Native/Cards";

// The argument is a copy, because the game may ask for the next card while it handles this one.
void CallBack(void (NativeReceiver::*callback)(const std::string&), std::string argument) {
    const Node* world = Engine::SceneRoot().Find("World");
    if (NativeReceiver* receiver = world ? world->TryGet<NativeReceiver>() : nullptr) {
        (receiver->*callback)(argument);
    } else {
        Engine::LogError("Nothing on the node World takes the native side's result for {}", argument);
    }
}

}  // namespace

NativeCards& NativeCards::InScene() {
    if (const Node* root = Engine::SceneRoot().Find(kRootName)) return root->Get<NativeCards>();
    const auto cards = Engine::Resources::Load<Engine::Template>(kTemplate);
    if (!cards) Engine::Panic(std::string("The package lacks the template ") + kTemplate);
    Node& root = cards->Instantiate(Engine::SceneRoot());
    root.name = kRootName;
    return root.Add<NativeCards>();
}

Node& NativeCards::Ad() const { return GetNode().At("Ad"); }

Node& NativeCards::Payment() const { return GetNode().At("Pay"); }

void NativeCards::Awake() {
    Ad().At("close").Get<Button>().onClick.Add(this, [this] { Ad().SetActive(false); });
    Payment().At("cancel").Get<Button>().onClick.Add(this, [this] { Payment().SetActive(false); });
    Payment().At("confirm").Get<Button>().onClick.Add(this, [this] { ConfirmPayment(); });
}

void NativeCards::ShowAd(std::string placement) {
    placement_ = std::move(placement);
    adStart_ = Engine::Time();
    Ad().SetActive(true);
    ShowAdProgress();
}

void NativeCards::Update() {
    if (Ad().Active()) ShowAdProgress();
}

void NativeCards::ShowAdProgress() {
    const float shown = static_cast<float>(Engine::Time() - adStart_) / kAdSeconds;
    Ad().At("bar/fill").Get<Engine::Image>().fillAmount = shown;
    if (shown < 1) return;
    Ad().SetActive(false);
    CallBack(&NativeReceiver::AdCallback, placement_);
}

void NativeCards::ShowPayment(std::string product) {
    product_ = std::move(product);
    Payment().SetActive(true);
}

void NativeCards::ConfirmPayment() {
    Payment().SetActive(false);
    CallBack(&NativeReceiver::payCallBack, product_);
}

}  // namespace Host
