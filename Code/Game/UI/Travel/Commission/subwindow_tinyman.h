// The commission window: a person with his bonuses and his friendship, and either his request for items or a remark.
// It also carries the tutorial of the first commission.
#pragma once

#include <string>

#include "Engine/Animation/Skeleton.h"
#include "Game/Data/DataAsset.h"
#include "Game/UI/Shared/Popup.h"
#include "Game/World/People/ManController.h"

namespace Game {

struct TinyManProps : Framework::PropsOf<TinyManProps> {
    std::string name, gold, heart, energy, addenergy, face, num, words, heartreward, tagnum, icon;
    float fillamount = 0;
    Engine::Color color;
    bool misson = false, unmisson = false, complete = false, tip = false, button = false, bt = false;

    static void Describe(Framework::Bindings<TinyManProps>& bind);
};

class subwindow_tinyman : public Popup<TinyManProps> {
public:
    void Init() override;
    void Closed() override;

private:
    void RegisterActions() override;
    void TinyManClick(const ManController::TinyMsg& tapped);
    void MissonClick();
    void ReportDelivery();
    void guid1click();
    void guid2click();
    void Show(const DataAsset::TinyMan& person);

    Framework::Field<Engine::Button> missonbtn{this, "BG/misson/bt"};
    Framework::Field<Engine::Node> click{this, "BG/misson/click"};
    Framework::Field<Engine::Skeleton> skeletonGraphic{this, "BG/role"};
    Framework::Field<Engine::Node> guid1{this, "guid1"};
    Framework::Field<Engine::Node> guid2{this, "guid2"};

    int id = 0;         // in DataAsset::LToyman
    int itemindex = 0;  // in DataAsset::CollectItem
    int tag = 0;        // how many he asks for
};

}  // namespace Game
