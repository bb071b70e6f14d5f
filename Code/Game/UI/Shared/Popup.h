// The base of a window with a cross, which keeps the island's camera still while it is open.
#pragma once

#include "Engine/UI/Button.h"
#include "Framework/UI/AWindow.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"

namespace Game {

template <class P = Framework::PropsBase>
class Popup : public Framework::AWindow<P> {
public:
    explicit Popup(std::string cross = "BG/close") : CloseBt(this, std::move(cross)) {}

    void Init() override { CloseBt->onClick.Add(this, &Popup::Closed); }

    void Open() override {
        // A window may have been loaded long before those that it opens over. A sub-window keeps its place.
        if (this->IsLoad) this->Transform->MoveToFront();
        Framework::AWindow<P>::Open();
        GameManager::Inst().SetoffCameraMove();
    }

    // The player closes it.
    virtual void Closed() {
        this->Close();
        AudioManager::Inst().PlaySound(Sound::kClose);
        GameManager::Inst().SetonCameraMove();
    }

protected:
    Framework::Field<Engine::Button> CloseBt;
};

}  // namespace Game
