// subwindow_insect: hatching, level-ups, and the album that they fill.
#include <fmt/core.h>

#include <algorithm>

#include "Engine/Animation/Particles.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/UI/Collection/Insects/subwindow_insect.h"
#include "Game/World/Insects/InsectAI.h"

namespace Game {

using namespace Framework;
using namespace Insects;

namespace {

// How many coins may lie on the island.
constexpr int kCoinRoomPerHatch = 4, kCoinRoomPerLevel = 1, kMostCoinRoom = 90;

// The colours share their shapes, so the last has no shadow of its own.
constexpr int kLastShadow = 3;

void AddCoinRoom(int amount) {
    int& room = CardsData::Instance().Coindata.Max;
    room = std::min(room + amount, kMostCoinRoom);
}

int AlbumRow(int species) { return species < kUnusedSpecies ? species - 1 : species - 2; }

}  // namespace

void subwindow_insect::onClickLevelUp() {
    if (IsEgg(Selected())) {
        onComplete();
    } else {
        onUpgradeComplete();
    }
    ShowLevelButton(false);
    AudioManager::Inst().PlaySound(Sound::kUpHumanInsect);
}

// Nothing may come between the press and the hatch: not another selection, and not the end of a tool's effect, which
// would offer the level button again.
void subwindow_insect::onComplete() {
    shield_->SetActive(true);
    scene->ClearAnimation();
    egg->PlayOnce("6-born", this, [this] {
        shield_->SetActive(false);
        Hatch();
    });
}

void subwindow_insect::Hatch() {
    Selected().time = 0;
    Selected().level = 1;
    AddCoinRoom(kCoinRoomPerHatch);
    GameManager::Inst().InsectBorn(insectindex);
    SetInsect(insectindex);
    SetItemIcon(insectindex);
    if (DataAsset::Instance().LInsect.size() == 1) GuideToTraining();
    ReportNewLevel();
}

void subwindow_insect::onUpgradeComplete() {
    Record& record = Selected();
    record.time = 0;
    if (record.level < kInsectMaxLevel) {
        ++record.level;
        upgradeaim->SetActive(true);
        upgradeaim->Get<Skeleton>().PlayOnce("levelup");
        upgradeaim->FindBelow<Particles>()->Play();
        GameManager::Inst().UpgradeInsect(insectindex);
    }
    SelectedOnIsland().InsectMissionResume();
    ClearRowTip();
    AddToAlbum(record);
    SetInsect(insectindex);
    SetItemIcon(insectindex);
    AddCoinRoom(kCoinRoomPerLevel);

    const std::vector<std::string>& tokens = ConfigData::Instance().Adjust_Insect_Update;
    if (insectindex < std::ssize(tokens)) AnalysicManager::Inst().Event_Ca(tokens[insectindex]);
    ReportNewLevel();
}

void subwindow_insect::ReportNewLevel() const {
    const int level = Selected().level;
    AnalysicManager::Inst().Event_FireBase(kAnalyticsPage, "昆虫升级", std::to_string(insectindex), level - 1, level);
}

void subwindow_insect::InitWorldItem() {
    PropsList<PetItemProps>& rows = Props->Change(&InsectProps::PetItemlist);
    for (int species = 1; species <= kLastSpecies; ++species) {
        if (species == kUnusedSpecies) continue;
        const std::string folder = PictureFolder(species);
        PetItemProps& row = rows.Add();
        row.id = species - 1;
        row.Set(&PetItemProps::partrait, folder + "0-shadow");
        row.Set(&PetItemProps::name, "");
        for (int skin = 1; skin <= kInsectSkinCount; ++skin) {
            const int shadow = std::min(skin, kLastShadow);
            row.SetColour(skin, fmt::format("{}{}-{}-shadow", folder, shadow, kInsectMaxLevel), "??");
        }
    }
    SetProps();
}

// A species counts as found with its first egg, a colour once an insect of it is fully grown.
void subwindow_insect::AddToAlbum(const Record& record) {
    PetItemProps& row = Props->Change(&InsectProps::PetItemlist)[AlbumRow(record.bone)];
    row.Set(&PetItemProps::partrait, PictureFolder(record.bone) + "0");
    if (record.level == kInsectMaxLevel) row.SetColour(record.skin, PicturePath(record), record.name);
}

}  // namespace Game
