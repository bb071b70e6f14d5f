// The window in which the player cares for eggs, trains insects, hatches and levels them up, and browses the album.
#pragma once

#include <optional>
#include <string>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Toggle.h"
#include "Game/Data/InsectFacts.h"
#include "Game/UI/Collection/Insects/InsectProps.h"
#include "Game/UI/Shared/Popup.h"

namespace Game {

class InsectAI;
struct InsectMsg;

// The records in DataAsset are the state, insectindex chooses one of them, and Props carry what
// the view shows. Tools raise a record's progress, a full bar brings up the level button, and its
// click hatches the egg or raises the level and starts the progress at 0 again.
class subwindow_insect : public Popup<InsectProps> {
public:
    void Init() override;
    void Open() override;
    void Close() override;
    void Closed() override;

private:
    using Node = Engine::Node;
    using Button = Engine::Button;
    using Skeleton = Engine::Skeleton;
    template <class T>
    using Field = Framework::Field<T>;

    // Lies outside the indices of a list of up to 1000 records, so insectindex can hold it to mean
    // that no insect is selected.
    static constexpr int kHelpPage = 1000;
    static constexpr const char* kAnalyticsPage = "insect_window";

    // --- The list, the pages and the selected one (subwindow_insect.cpp).
    void RegisterActions() override;
    void InsectClick(const InsectMsg& message);
    void InitItem();
    void AddItem();
    void SetItemIcon(int index);
    void ClickItem(int index);
    void SetInsect(int index);
    void ShowEgg(const Insects::Record& record);
    void ShowHatched(const Insects::Record& record);
    void ShowLevelButton(bool ready);
    void Say(const std::string& line, bool shown = true);
    void onRoleClick();
    void onValueChanged(bool on);
    void Gotoship();
    Insects::Record& Selected() const;
    InsectAI& SelectedOnIsland() const;

    // --- Tools and the progress bar (InsectWindowTools.cpp).
    static int ToolPrice(int button);
    // Tools and training buttons are numbered from 1.
    void onToolClick(int tool);
    bool PayFor(int button);
    Engine::Routine TipDis();
    void StartCooldown();
    void CareForEgg(int tool);
    void Train(int button);
    void ClearRowTip();
    // Takes a gain or a loss; the result is kept between 0 and kFullProgress.
    void AddProgress(int amount);
    void ShowProgress(int value);
    void StopProgressBar();
    // The two routines only draw the bar. In both, amount is the size of the change without its
    // sign, and start is the progress before it.
    Engine::Routine ExpMisson(int amount, int start);
    Engine::Routine ExpMisson1(int amount, int start);

    // --- Hatching, levels and the album (InsectWindowGrowth.cpp).
    void onClickLevelUp();
    void onComplete();
    void Hatch();
    void onUpgradeComplete();
    void ReportNewLevel() const;
    void InitWorldItem();
    // Needs the rows from InitWorldItem. Repeated calls for a record set the same row again and
    // add none.
    void AddToAlbum(const Insects::Record& record);

    // --- The guide and the burst of coins (InsectWindowGuide.cpp).
    void InitGuide();
    void guid1click();
    void guid2click();
    void guid3click();
    void GuideToTraining();
    void CollectGoldIfShown();
    void CollectGold();
    void PayGold();

    int insectindex = 0;  // the selected row, or kHelpPage
    // True from the moment the tip appears until the diamonds have been offered.
    bool isTip = false;
    // True from the start of the coins' flight until the last one has landed.
    bool collecting_ = false;
    // Stays set after the bar has run out, until StopProgressBar clears it.
    std::optional<int> barRoutine_;
    Engine::Tween cooldown_;

    Field<Node> gold{this, "gold"};
    // guid1 and guid2 serve twice, for the first egg and again for the first training.
    Field<Node> guid1{this, "guid1"}, guid2{this, "guid2"}, guid3{this, "guid3"}, guid4{this, "guid4"};
    Field<Node> shield_{this, "shield"};  // takes every tap while an egg hatches
    Field<Node> pet{this, "BG/bg"}, world{this, "BG/world"};
    Field<Engine::Toggle> toggle{this, "BG/togglegroup/pet"}, toggle1{this, "BG/togglegroup/world"};
    // scene plays the effects of egg care, scene1 those of training.
    Field<Skeleton> scene{this, "BG/bg/insect/scene"}, scene1{this, "BG/bg/insect/scene1"};
    Field<Skeleton> role{this, "BG/bg/insect/role"}, egg{this, "BG/bg/insect/egg"};
    // ShowLevelButton shows exactly one of the two.
    Field<Node> Levelbtn{this, "BG/bg/insect/info/level"}, Levelbg{this, "BG/bg/insect/info/levelbg"};
    Field<Button> roleclickbtn{this, "BG/bg/insect/btn"};
    Field<Node> btnlist{this, "BG/bg/insect/btnlist"};
    Field<Node> tip{this, "BG/bg/tip"}, upgradeaim{this, "BG/bg/upgrade"};
    Field<Node> insectwindow{this, "BG/bg/insect"}, helpwindow{this, "BG/bg/help"};
    Field<Engine::ScrollView> list_{this, "BG/bg/ScrollView"};
    Field<Node> Helpitem{this, "BG/bg/ScrollView/Viewport/Content/HelpItem/bg"};
};

}  // namespace Game
