#include "Game/UI/Collection/Insects/subwindow_special.h"

#include <algorithm>

#include "Game/Data/DataAsset.h"
#include "Game/Managers/GameManager.h"

namespace Game {

namespace {

constexpr const char* kName = "Pna102";
constexpr int kSpecies = 3, kSkin = 3;

}  // namespace

void subwindow_special::GetBtClick() {
    Close();
    // The notice that leads here can have been raised more than once.
    if (std::ranges::count(DataAsset::Instance().LInsect, kName, &DataAsset::TypeInsect::name) > 0) return;
    GameManager::Inst().GrantEgg(kName, kSpecies, kSkin);
}

}  // namespace Game
