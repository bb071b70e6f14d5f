// The two cards that cover the game in place of an advertisement and of a payment, and report their results to it.
#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/Behaviour.h"

namespace Host {

class NativeCards : public Engine::Behaviour {
public:
    static constexpr float kAdSeconds = 3;
    // How long the note of what a payment brought stays.
    static constexpr float kArrivedSeconds = 3;

    // What a store lists for a product: its name, as a text key, and its price. Empty for a product it does not know.
    struct Listing {
        std::string name;
        std::string price;
    };
    static Listing ListingOf(std::string_view product);

    // The behaviour on the scene's root node "Native", which is made on first use.
    static NativeCards& InScene();

    // Pays when it has been shown for kAdSeconds; closing it earlier pays nothing.
    void ShowAd(std::string placement);
    // Pays on confirm only.
    void ShowPayment(std::string product);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Node& Ad() const;
    Engine::Node& Payment() const;
    Engine::Node& Arrived() const;
    void ShowAdProgress();
    void ConfirmPayment();

    std::string placement_;
    std::string product_;
    double adStart_ = 0, arrivedAt_ = 0;
};

}  // namespace Host
