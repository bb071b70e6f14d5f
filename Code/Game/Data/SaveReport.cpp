/*
 * Joins the permission to write with the loaded state of both save objects.
 */
#include "Game/Data/SaveReport.h"

#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Storage.h"

namespace Game {

bool SavesCanBeKept() { return SavesMayBeWritten() && Live<DataAsset>::Loaded() && Live<CardsData>::Loaded(); }

}  // namespace Game
