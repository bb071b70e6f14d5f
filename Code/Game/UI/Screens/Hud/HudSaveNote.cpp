// The HUD: the captain's word on a save that the start had to mend, begin again or take back to the one before.
#include "Engine/Scene/Node.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/SaveReport.h"
#include "Game/UI/Screens/Hud/windows_game.h"

namespace Game {

namespace {

// Long enough to be read twice.
constexpr float kSaveNoteSeconds = 12;

}  // namespace

void windows_game::ShowSaveNote() {
    // Both saves have been read by now, or are read here.
    CardsData::Instance();
    DataAsset::Instance();
    SaveReport& report = LoadedSaves();
    if (!report.repaired && !report.restarted && !report.wentBack) return;
    Node& note = report.restarted ? *saveLost_ : report.wentBack ? *saveWentBack_ : *saveMended_;
    report = {};
    note.SetActive(true);
    note.Get<Button>().onClick.Add(this, &windows_game::CloseSaveNote);
    saveNoteTimer_ = Engine::After(this, kSaveNoteSeconds, [this] { CloseSaveNote(); });
}

void windows_game::CloseSaveNote() {
    saveNoteTimer_.Kill();
    saveMended_->SetActive(false);
    saveLost_->SetActive(false);
    saveWentBack_->SetActive(false);
}

}  // namespace Game
