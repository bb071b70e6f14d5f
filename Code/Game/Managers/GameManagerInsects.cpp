// GameManager: the eggs and insects on the insect island.
#include "Engine/Animation/Skeleton.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/Saves.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/Insects/InsectAI.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {

using namespace Framework;

namespace {

Insects::Record& RecordAt(int index) { return DataAsset::Instance().LInsect.at(index); }

// Gives the object the rig and the skin of its record as it is now.
InsectAI& Dress(Node& object, int index) {
    object.Get<Skeleton>().SetRig(VnResources::Load<Rig>(Insects::RigPath(RecordAt(index))));
    InsectAI& insect = object.Get<InsectAI>();
    insect.onSetSkin(index);
    return insect;
}

InsectAI& SpawnInsect(Node& parent, int index) { return Dress(Spawn("InsectPrefab/insect", parent), index); }

}  // namespace

void GameManager::GrantEgg(std::string name, int species, int skin, bool isremaining) {
    std::vector<Insects::Record>& records = DataAsset::Instance().LInsect;
    records.push_back({.name = std::move(name),
                       .bone = species,
                       .skin = skin,
                       .rate = Insects::kSecondsBetweenNeeds,
                       .isremaining = isremaining});
    Send(Win_Insect, Msg_Insect);
    CreateInsect(static_cast<int>(records.size()) - 1);
    MarkSpentOrGranted();
}

// An object's position among the others is its record's index, so none is made twice and none is skipped.
void GameManager::CreateInsect(int index) {
    const std::vector<std::string>& tokens = ConfigData::Instance().Adjust_Insect_Unlock;
    for (int next = Insect->ChildCount(); next <= index; ++next) {
        if (next < std::ssize(tokens)) AnalysicManager::Inst().Event_Ca(tokens[next]);
        SpawnInsect(*Insect, next).onBorn(next);
    }
}

void GameManager::RestoreInsects() {
    const DataAsset& data = DataAsset::Instance();
    if (data.RewardIndex <= UnlockStage::kInsectIsland) return;
    const int count = static_cast<int>(data.LInsect.size());
    // The eggs take their cells first, because the hatched insects draw any that is free.
    for (int index = 0; index < count; ++index) {
        InsectAI& insect = SpawnInsect(*Insect, index);
        if (Insects::IsEgg(RecordAt(index))) insect.EggInit(index);
    }
    for (int index = 0; index < count; ++index) {
        if (!Insects::IsEgg(RecordAt(index))) Insect->Child(index).Get<InsectAI>().onInit(RecordAt(index).level, index);
    }
}

void GameManager::InsectBorn(int index) {
    Dress(Insect->Child(index), index).EggBorn();
    MarkSpentOrGranted();
}

void GameManager::InsectUpdate(int index) { Insect->Child(index).Get<InsectAI>().onSetSkin(index); }

void GameManager::UpgradeInsect(int index) {
    Insect->Child(index).Get<InsectAI>().SetSpeed(RecordAt(index).level);
    MarkSpentOrGranted();
}

}  // namespace Game
