/*
 * Shows the ad and payment cards in the scene and hands their results to the NativeReceiver on the
 * node World. InScene makes the cards once from a template, and later calls find them by the
 * root's name. An ad advances on Update, which fills its bar until the time is up and then calls
 * back, while a payment waits for its confirm button. The members placement_ and product_ carry
 * what was asked for from the showing of a card to its result.
 */
#include "Host/Native/NativeCards.h"

#include <array>

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/NativeBridge.h"
#include "Game/UI/Screens/UIText.h"

namespace Host {

using Engine::Button;
using Engine::Node;
using Game::NativeReceiver;

namespace {

constexpr const char* kRootName = "Native";
constexpr const char* kTemplate = "Native/Cards";

// As the store lists them; the names of the packages are those of the game's store.
constexpr std::array<std::array<std::string_view, 3>, 10> kListings{{
    {"package1", "UI153", "$0.99"},
    {"package2", "UI154", "$4.99"},
    {"package3", "UI156", "$9.99"},
    {"package4", "UI157", "$9.99"},
    {"package5", "UI158", "$19.99"},
    {"diamond_1", "Native.Pay.Diamonds1", "$0.99"},
    {"diamond_2", "Native.Pay.Diamonds2", "$4.99"},
    {"diamond_3", "Native.Pay.Diamonds3", "$9.99"},
    {"diamond_4", "Native.Pay.Diamonds4", "$19.99"},
    {"diamond_5", "Native.Pay.Diamonds5", "$29.99"},
}};

void ShowName(Node& label, const std::string& key) { label.Get<Game::UIText>().SetKey(key); }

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
    if (!cards) Engine::Stop(std::string("The package lacks the template ") + kTemplate);
    Node& root = cards->Instantiate(Engine::SceneRoot());
    // The next call of InScene looks for this name; without it, each call would make another set
    // of cards.
    root.name = kRootName;
    return root.Add<NativeCards>();
}

Node& NativeCards::Ad() const { return GetNode().At("Ad"); }

Node& NativeCards::Payment() const { return GetNode().At("Pay"); }

Node& NativeCards::Arrived() const { return GetNode().At("Arrived"); }

NativeCards::Listing NativeCards::ListingOf(std::string_view product) {
    for (const auto& [known, name, price] : kListings) {
        if (known == product) return {std::string(name), std::string(price)};
    }
    // An unknown product gets an empty name and price, and ShowPayment recognises it by the empty
    // name.
    return {};
}

void NativeCards::Awake() {
    // Hiding the card is enough to cancel the ad, because Update advances only an active one.
    Ad().At("close").Get<Button>().onClick.Add(this, [this] { Ad().SetActive(false); });
    Payment().At("cancel").Get<Button>().onClick.Add(this, [this] { Payment().SetActive(false); });
    Payment().At("confirm").Get<Button>().onClick.Add(this, [this] { ConfirmPayment(); });
}

void NativeCards::ShowAd(std::string placement) {
    placement_ = std::move(placement);
    adStart_ = Engine::Time();
    Ad().SetActive(true);
    // Sets the bar at once, so that it does not keep the last ad's fill until the next Update.
    ShowAdProgress();
}

void NativeCards::Update() {
    if (Ad().Active()) ShowAdProgress();
    if (Arrived().Active() && Engine::Time() - arrivedAt_ >= kArrivedSeconds) Arrived().SetActive(false);
}

void NativeCards::ShowAdProgress() {
    // The share of the ad's time that has passed: 1.5 seconds of 3 give 0.5, and 1 or more ends
    // the ad.
    const float shown = static_cast<float>(Engine::Time() - adStart_) / kAdSeconds;
    Ad().At("bar/fill").Get<Engine::Image>().fillAmount = shown;
    if (shown < 1) return;
    // Hidden before the callback, which may ask for another ad: hiding afterwards would close that
    // new card.
    Ad().SetActive(false);
    CallBack(&NativeReceiver::AdCallback, placement_);
}

void NativeCards::ShowPayment(std::string product) {
    product_ = std::move(product);
    const Listing listing = ListingOf(product_);
    if (listing.name.empty()) Engine::LogError("The store lists no product {}", product_);
    ShowName(Payment().At("product"), listing.name);
    Payment().At("price/Text").Get<Engine::Text>().text = listing.price;
    Payment().At("price").SetActive(!listing.price.empty());
    Arrived().SetActive(false);
    Payment().SetActive(true);
}

void NativeCards::ConfirmPayment() {
    Payment().SetActive(false);
    // The gain is measured as the change in the balance across the callback, so 120 diamonds
    // before and 180 after show "+60". A product that brings no diamonds hides the gain.
    const int diamonds = Game::DataAsset::Instance().Diamond;
    CallBack(&NativeReceiver::payCallBack, product_);
    const int gained = Game::DataAsset::Instance().Diamond - diamonds;
    ShowName(Arrived().At("product"), ListingOf(product_).name);
    Arrived().At("gained/Text").Get<Engine::Text>().text = "+" + std::to_string(gained);
    Arrived().At("gained").SetActive(gained > 0);
    arrivedAt_ = Engine::Time();
    Arrived().SetActive(true);
}

}  // namespace Host
