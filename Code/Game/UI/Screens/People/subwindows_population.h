// The people window, a part of the HUD. One tab offers a candidate to recruit (subwindows_population.cpp); the other
// lists the people by family (PopulationFamilies.cpp). It sets itself up when it is first needed.
#pragma once

#include <array>
#include <vector>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/UI/Screens/People/ManProps.h"
#include "Game/UI/Screens/UIText.h"
#include "Game/UI/Shared/Popup.h"

namespace Game {

class subwindows_population : public Popup<ManProps> {
public:
    void Open() override;
    void Close() override;
    void Closed() override;

private:
    void RegisterActions() override;
    void SetUpOnce();
    void InitTinyMan();
    void getDataFromSql();
    void RadomTinyMan(bool iscreated);
    void FreshClick();
    void Recruit();
    void AddSpecialTinyMan(int id);
    void ShowTotal();
    bool OnOffer() const;
    void CoinChange();
    void FlashDia();
    void onValueChanged(bool ison);

    // --- Families. `index` counts the sections from 0.
    void InitFamilies();
    void AddRow(int person);
    void AddTinyItem(const DataAsset::TinyMan& tiny);
    void FreshFamilyItem(int index);
    void onFamilyClick(bool isOn, int index);
    void CollapseFamilies();
    Engine::Toggle& HeaderOf(int index) const;

    Framework::Field<Engine::Node> minman{this, "BG/minman"};
    Framework::Field<Engine::Node> family{this, "BG/family"};
    Framework::Field<Engine::Toggle> toggle{this, "BG/togglegroup/minman"};
    Framework::Field<Engine::Text> totalnum{this, "BG/minman/TotalNum/num"};
    Framework::Field<Engine::Skeleton> skeletonGraphic{this, "BG/minman/role"};
    Framework::Field<Engine::Button> fresh{this, "BG/minman/fresh"};
    Framework::Field<Engine::Node> tip{this, "BG/minman/tip"};
    Framework::Field<Engine::Node> content{this, "BG/family/ScrollView/Viewport/Content"};
    Framework::Field<Engine::Node> click{this, "BG/minman/button/click"};
    Framework::Field<UIText> inviteLabel{this, "BG/minman/buttonLabel"};
    Framework::Field<Engine::Image> costIcon{this, "BG/minman/button/icon"};

    std::vector<int> TinyManSet;  // the table ids that may be offered next
    DataAsset::TinyMan tinyman;   // the candidate
    bool fistopen = true;
    std::array<Engine::Tween, kFamilyCount> folding_;
};

}  // namespace Game
