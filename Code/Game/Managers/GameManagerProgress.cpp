// GameManager: the income per second, achievements and quests.
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/GameManager.h"

namespace Game {

using namespace Framework;

// Sums from nothing, so it must follow every change to a building's income or to LScenes. A
// building earning 10 in 5 seconds adds 2.
void GameManager::SetSecCoin() {
    DataAsset& data = DataAsset::Instance();
    data.SecCoin = {};
    for (const DataAsset::Scenes& building : data.LScenes) {
        data.SecCoin = Add(data.SecCoin, Div(building.coin, building.time));
    }
    Send(Win_Game, Msg_SecCoin, true);
}

// Counts before sending, so that receivers find the new number.
void GameManager::UpdateAchievement(AchievementKind kind) {
    ++DataAsset::Instance().Achievement(kind).number;
    Send(Win_Game, Msg_Achievement, kind);
}

// Stores nothing here; it only sends the message.
void GameManager::UpdateQuest(QuestKind kind) { Send(Win_Game, Msg_Quest, kind); }

}  // namespace Game
