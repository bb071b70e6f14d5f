/*
 * Does the rounds of the town: buildings, things lying about, the party, gifts, rewards and
 * requests. Things in the world are caught, and one that is missed is left for a later call, while
 * buttons in windows are pressed and have to be there. Commissions alone keeps a memory between
 * calls; the other chores judge by the save and the scene.
 */
#include <fmt/core.h>

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/World/Buildings/Buildings.h"
#include "Play/Bot/Chores.h"

namespace Playtest::Bot {
namespace {

using namespace Game;

constexpr double kRequestSeconds = 30;
constexpr int kPartyTaps = 20;

const DataAsset& Save() { return DataAsset::Instance(); }

// His bubble is out of sight then.
bool IsIndoors(int person) {
    const Engine::Node* bubble = Engine::SceneRoot().Find(fmt::format("World/Man/#{}/bubble", person));
    // Told by the scale, because Shows looks only at whether a node is active. A missing bubble
    // does not count as indoors, and is left for Open to turn down.
    return bubble && bubble->scale.x == 0;
}

void ClaimQuests(Hands& hands) {
    if (!Shows(kHud + "Top/functions/quest/#0")) return;
    hands.Press(kHud + "Top/functions/quest");
    const std::string claim = kHud + "QuestWindow/BG/Button";
    // Claims one quest after another in the same window, until the button no longer takes a tap.
    do {
        hands.Press(claim);
    } while (CanTap(claim));
    hands.Press(kHud + "QuestWindow/BG/close");
}

void ClaimAchievements(Hands& hands) {
    if (!Shows(kHud + "Top/functions/achievement/#0")) return;
    hands.Press(kHud + "Top/functions/achievement");
    for (int id = 0; id < kAchievementCount; ++id) {
        const std::vector<int>& targets = ConfigData::Instance().Achievelist.at(id).num;
        const DataAsset::Achieve& progress = Save().AchieveLevel.at(id);
        // The level is the index of the next target, and equals their number when all are claimed,
        // so it is checked first. With targets 10 and 50, level 1 and a count of 60, the second is
        // claimed. Each achievement gets one claim per call.
        if (progress.level < std::ssize(targets) && progress.number >= targets[progress.level]) {
            hands.Press(fmt::format("{}AchiveWindow/BG/ScrollView/Viewport/Content/#{}/Button", kHud, id));
        }
    }
    hands.Press(kHud + "AchiveWindow/BG/close");
}

void ClaimBillboard(Hands& hands) {
    const int stage = Save().RewardIndex;
    if (stage == kBillboardStageCount || UnlockedCount() < ConfigData::Instance().boardlist.at(stage)) return;
    const std::string window = "UIRoot/Bottom/BillboardWindow(Clone)/";
    hands.Press(kHud + "Top/Board");
    hands.Press(window + "BG/Button");
    hands.Press(window + "confirmwindow/bg/Button");
}

}  // namespace

void StartBuildings(Hands& hands) {
    for (int building = 0; building < UnlockedCount(); ++building) {
        if (Save().LScenes[building].s_level == 0)
            hands.Catch(fmt::format("World/Scenes/#{}/UI/panel/collect", building));
    }
}

void PickUpCollectibles(Hands& hands) {
    for (int building = 0; building < UnlockedCount(); ++building) {
        for (const auto& item : hands.driver.Find(fmt::format("World/Scenes/#{}/collect", building)).Children()) {
            // Leaves after the first success, since the tap may have changed the list being
            // walked.
            if (item->Active() && hands.Catch(item->Path())) return;
        }
    }
}

void JoinParty(Hands& hands) {
    const std::string notice = kHud + "Top/party";
    if (!CanTap(notice)) return;
    hands.Press(notice);
    // Refused taps are ignored, so all 20 are tried. They take 3 seconds if each goes through.
    for (int tap = 0; tap < kPartyTaps; ++tap) hands.TapAgain("World/Island/Grid/party/hearts/Button");
}

void TakeGifts(Hands& hands) {
    const std::string collect = "UIRoot/Bottom/OffLineWindow(Clone)/BG/Get";
    // After time away the window may be open already, and then the bee is not tapped.
    if (Shows(collect) || hands.Open("World/Island/insect/bee/#0/#0", collect)) hands.Press(collect);
    hands.Catch("World/Island/insect/ladybird/#0/#0");
}

void ClaimRewards(Hands& hands) {
    ClaimQuests(hands);
    ClaimAchievements(hands);
    ClaimBillboard(hands);
}

void Commissions::Answer(Hands& hands) {
    const std::string window = "UIRoot/Bottom/TinyManWindow(Clone)/";
    const double now = Engine::GetPlatform().wallClock();
    // What a person wants is seen only in the window, so the largest pile decides: with piles of
    // 0, 4 and 2, someone who asked for 5 is passed over.
    const int stock = std::ranges::max(Save().CollectItem);
    for (int person = 0; person < std::ssize(Save().LToyman); ++person) {
        // A newcomer starts with an amount of 1 and a time long past, so any stock at all is
        // enough to ask.
        Memory& memory = people_[person];
        if (stock < memory.amount || now < memory.askedAt + kRequestSeconds || IsIndoors(person)) continue;
        // If the window does not come, the memory stays as it was and the person can be tried
        // again at the next call.
        if (!hands.Open(fmt::format("World/Man/#{}/bubble/controller/Button/request", person), window + "BG")) continue;

        for (const char* page : {"guid1/Button", "guid2/Button"}) {
            if (Shows(window + page)) hands.Press(window + page);
        }
        // "stock/amount"
        const std::string tag = hands.driver.Find(window + "BG/misson/tag/num").Get<Engine::Text>().text;
        // From "2/5" it takes what follows the slash, 5. That is remembered whether or not the
        // request can be met now.
        memory = {std::stoi(tag.substr(tag.find('/') + 1)), now};
        if (CanTap(window + "BG/misson/bt")) hands.Press(window + "BG/misson/bt");
        hands.Press(window + "BG/close");
        return;
    }
}

}  // namespace Playtest::Bot
