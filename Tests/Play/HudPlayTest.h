// The fixture of scenarios that use the HUD and its settings.
#pragma once

#include <string>

#include "Game/Managers/GameManager.h"
#include "Game/World/Camera/CameraFeet.h"
#include "Play/PlayTest.h"
#include "Play/ReadySaves.h"

namespace Playtest {

class HudPlayTest : public PlayTest {
protected:
    // Windows are clones of their prefabs under UIRoot/Bottom: BagWindow with BG/close gives
    // UIRoot/Bottom/BagWindow(Clone)/BG/close.
    static std::string Window(const std::string& name, const std::string& path) {
        return "UIRoot/Bottom/" + name + "(Clone)/" + path;
    }
    static std::string Hud(const std::string& path) { return Window("MainGameUI", path); }
    static std::string Settings(const std::string& path) { return Window("SettingWindow", path); }

    static Game::DataAsset& Saved() { return Game::DataAsset::Instance(); }
    static bool CameraHeld() { return Game::GameManager::Inst().GetCamera().UIOpen; }

    // Starts a middle game, changed by `edit`.
    void StartWith(const std::function<void(Game::DataAsset&)>& edit = [](Game::DataAsset&) {}) {
        // The changes of edit come last, so they win over those of MiddleGame, and both must be
        // saved before Start reads them.
        EditSaves([&](Game::DataAsset& game, Game::CardsData& cards) {
            MiddleGame(game, cards);
            edit(game);
        });
        Start();
    }

    // Taps, and lets the popup pop in.
    void Open(const std::string& button) {
        TapWhenReady(button);
        Wait(0.5);
    }

    void OpenLanguages() {
        Open(Hud("Top/BG/setting"));
        Open(Settings("BG/bg/language"));
    }
    void PickLanguage(Game::Language language) {
        // Languages count from 1 and the children of the list from 0, so language 2 is child #1.
        Tap(Settings("Language/BG/info/#" + std::to_string(static_cast<int>(language) - 1)));
    }
    void ChangeLanguage(Game::Language language) {
        // Needs the HUD uncovered, as it goes in through the settings button. The wait lets the
        // new HUD come up before the next tap.
        OpenLanguages();
        PickLanguage(language);
        Wait(1);
    }
};

}  // namespace Playtest
