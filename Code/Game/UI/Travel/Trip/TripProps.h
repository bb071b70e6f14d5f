// What the trip window shows.
#pragma once

#include <string>

#include "Framework/UI/Props/PropsOf.h"
#include "Game/UI/Travel/TripPrizes.h"

namespace Game {

// One reward out of the box.
struct BoxItemProps : Framework::PropsOf<BoxItemProps> {
    std::string tip;
    bool b_tip = false;
    std::string icon;
    std::string numicon;
    bool b_numicon = false;  // a room item that was owned already, and is paid out instead
    std::string num;
    Prize type = Prize::kRoomItem;

    static void Describe(Framework::Bindings<BoxItemProps>& bind);
};

struct TripProps : Framework::PropsOf<TripProps> {
    std::string tip;

    // Choosing an event.
    bool step_1 = false;
    std::string event1_icon, event2_icon;
    std::string event1_name, event2_name;
    std::string role_step1_skin, role_step1_energy, role_step1_name, role_step1_lv, role_step1_lvrate;
    bool ebtn = false, lack = false;

    // The event and its result.
    bool step_2 = false;
    std::string event_icon, event_name;
    float progress = 0;
    bool bprogress = false;
    std::string tprogress;
    std::string role_step2_skin, role_step2_aim;
    bool success = false, fail = false;
    bool reward = false, click = false;
    Engine::Color creward;
    std::string reward_star;

    // The box, as it fills and as it is opened.
    std::string currenttext, btntext;
    std::string boxskin, box1skin, box2skin;
    std::string star1, star2, star3, star4, star5;
    bool detail = false;
    std::string detail_icon, detail_des;
    Framework::PropsList<BoxItemProps> Itemlist;

    static void Describe(Framework::Bindings<TripProps>& bind);
};

}  // namespace Game
