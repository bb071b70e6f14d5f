#include "Game/Data/Saves.h"

#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Storage.h"

namespace Game {

bool SaveGame() {
    const bool progress = DataAsset::Instance().SaveToJSON(SavePath(DataAsset::kFileName));
    const bool collections = CardsData::Instance().SaveToJSON(SavePath(CardsData::kFileName));
    return progress && collections;
}

}  // namespace Game
