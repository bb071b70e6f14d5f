// The base of a popup that offers something for one advertisement: it asks whether one is ready when it opens, starts
// it from a button, and hears only the results of its own placement.
#pragma once

#include <string>

#include "Game/Managers/NativeBridge.h"
#include "Game/UI/Shared/Popup.h"

namespace Game {

struct AdOffer {
    std::string placement;
    std::string requestToken;  // the attribution event of starting it
    std::string adButton = "BG/Button";
    std::string closeButton = "BG/close";
};

template <class P = Framework::PropsBase>
class AdPopup : public Popup<P> {
public:
    explicit AdPopup(AdOffer offer) : Popup<P>(offer.closeButton), offer_(std::move(offer)) {}

    void Init() override {
        Popup<P>::Init();
        Adbt->onClick.Add(this, &AdPopup::onAdClick);
    }

    void Open() override {
        Popup<P>::Open();
        this->Transform->MoveToFront();
        onAdReady();
    }

protected:
    // For RegisterActions: what to do once the advertisement has been watched.
    template <class W>
    void OnAd(void (W::*watched)()) {
        this->On(Framework::Msg_Ad, [this, watched](const Framework::UIMessageData& message) {
            if (message.GetData<std::string>() == offer_.placement) (static_cast<W*>(this)->*watched)();
        });
    }

    void CloseSilently() {
        this->Close();
        GameManager::Inst().SetonCameraMove();
    }

private:
    void onAdReady() { NativeBridge::CheckAd(offer_.placement); }
    void onAdClick() { NativeBridge::RequestAd(offer_.placement, {offer_.requestToken}); }

    AdOffer offer_;
    Framework::Field<Engine::Button> Adbt{this, offer_.adButton};
};

}  // namespace Game
