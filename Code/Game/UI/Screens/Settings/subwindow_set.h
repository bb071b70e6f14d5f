// The settings, Win_Set: music, sound, the language and the outside links.
#pragma once

#include <string>

#include "Game/UI/Shared/Popup.h"

namespace Game {

// The pictures of the two switches.
struct SetProps : Framework::PropsOf<SetProps> {
    std::string music;
    std::string sound;

    static void Describe(Framework::Bindings<SetProps>& bind);
};

class subwindow_set : public Popup<SetProps> {
public:
    void Init() override;

private:
    void MusicClick();
    void SoundClick();
    void ShowSwitches();
    void LanguageClick() { lanwindow->SetActive(true); }
    void LanguageClose() { lanwindow->SetActive(false); }
    void MarkLanguage(int index);
    // Only the links that are configured are offered.
    void ShowLinks();
    // Replaces every window, this one too, with a new HUD in the chosen language.
    void onValueChanged(bool ison, int index);
    void Services();
    void Privacy();
    void Rate();
    void Emial();

    Framework::Field<Engine::Button> servicesBt{this, "BG/services"};
    Framework::Field<Engine::Button> privacyBt{this, "BG/privacy"};
    Framework::Field<Engine::Button> rate{this, "BG/rate"};
    Framework::Field<Engine::Button> contract{this, "BG/cotract"};
    Framework::Field<Engine::Node> bg{this, "BG/bg"};
    Framework::Field<Engine::Node> lanwindow{this, "Language"};
    Framework::Field<Engine::Node> togglegp{this, "Language/BG/info"};
};

}  // namespace Game
