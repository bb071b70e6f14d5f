// The HUD's list of buildings, with their unlocks, stars and workers. Open or not, it follows the coins and hearts, and
// tells the HUD and the world what has become affordable.
#pragma once

#include <vector>

#include "Game/Data/CoinType.h"
#include "Game/UI/Screens/Buildings/ScenesProps.h"
#include "Game/UI/Shared/Popup.h"

namespace Game {

class subwindows_scenes : public Popup<ScenesProps> {
public:
    void Init() override;
    void Open() override;
    void Close() override;
    void Closed() override;

private:
    void RegisterActions() override;
    void InitList();
    // The row's props, for a change that the next SetProps shows.
    ScenesItemProps& ChangeRow(int index);
    void FillRow(int index);
    Engine::Node& WorkerButton(int index) const;

    void HeartChange();
    void CoinChange();
    void OfferNextBuilding();

    void UnlockClick(int index);
    void StarClick(int index);
    void WorkerClick(int index);
    void WorkBtn(int index);

    Framework::Field<Engine::Node> content_{this, "BG/ScrollView/Viewport/Content"};
    std::vector<CoinType> unlockPrices_;  // by row
};

}  // namespace Game
