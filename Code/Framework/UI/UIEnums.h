// The ids of the windows and of the messages they receive, and the layers they are shown on.
#pragma once

namespace Framework {

enum class WinEnum {
    Win_Main = 0,
    Win_Game = 1,
    Win_Guid = 2,
    Win_Insect = 3,
    Win_Ship = 4,
    Win_Reward = 5,
    Win_Pop = 6,
    Win_Scene = 7,
    Win_AD = 8,
    Win_Set = 9,
    Win_Offline = 10,
    Win_Speedup = 11,
    Win_Shop = 12,
    Win_Unlock = 13,
    Win_billboard = 14,
    Win_Piggy = 15,
    Win_Bag = 16,
    Win_Achive = 17,
    Win_Quest = 18,
    Win_TinyMan = 19,
    Win_Confirm = 20,
    Win_Gameover = 21,
};

// The comments name each message's payload.
enum class MainUIMsgEnum {
    Msg_start = 0,
    Msg_Coin = 1,  // bool or nothing (true: also close the buildings list)
    Msg_SecCoin = 2,
    Msg_Population = 3,
    Msg_Heart = 4,
    Msg_Diamond = 5,
    Msg_diabt = 6,
    Msg_Reward = 7,         // Node (the tapped reward creature)
    Msg_OfflineReward = 8,  // Node (the creature that brings the offline reward)
    Msg_OfflineClose = 9,
    Msg_Unlock = 10,       // int
    Msg_Achievement = 11,  // int
    Msg_AchieveTip = 12,   // bool
    Msg_Quest = 13,        // int
    Msg_TinyMan = 14,      // TinyMsg
    Msg_SetMisson = 15,
    Msg_Bag = 16,
    Msg_Billboard = 17,  // bool
    Msg_BoardChange = 18,
    Msg_BoardIn = 19,  // bool
    Msg_BoardOut = 20,
    Msg_Store = 21,
    Msg_Ad = 22,         // std::string (advertisement placement)
    Msg_QuestTip = 23,   // bool
    Msg_ScenesTip = 24,  // bool
    Msg_Show = 25,
    Msg_Hide = 26,
    Msg_SceneShow = 27,
    Msg_SceneHide = 28,
    Msg_InsectShow = 29,
    Msg_InsectTip = 30,
    Msg_StorageShow = 31,
    Msg_PopShow = 32,
    Msg_PopHide = 33,
    Msg_OpenShip = 34,  // bool (show the airship guide)
    Msg_OpenShipB = 35,
    Msg_ShipUI = 36,        // bool
    Msg_ShipProgress = 37,  // int
    Msg_ChatTip = 38,       // int
    Msg_ChatBorn = 39,      // int
    Msg_FuncionShow = 40,
    Msg_Tool = 41,
    Msg_SpecailMan = 42,    // int
    Msg_InsectMisson = 43,  // InsectMsg
    Msg_ShipSetDot = 44,    // int
    Msg_InsectGuide = 45,
    Msg_ShpBuySuccess = 46,  // bool
    Msg_JourneyIn = 47,
    Msg_JourneyOut = 48,
    Msg_RewardIn = 49,
    Msg_RewardOut = 50,
    Msg_PartyIn = 51,
    Msg_PartyOut = 52,
    Msg_CollectIn = 53,   // Vec2 (x: building id, y: icon)
    Msg_CollectOut = 54,  // Vec2 (as Msg_CollectIn)
    Msg_SetIsland = 55,   // int
    Msg_Insect = 56,
    Msg_Piggy = 57,
    Msg_CoinAnim = 58,     // GetCoinMsg
    Msg_CollectAnim = 59,  // GetCoinMsg
    Msg_SpeedUp = 60,      // Node (the speed-up balloon)
    Msg_SpeedTime = 61,
    Msg_Upgrade = 62,
    Msg_AdOpen = 63,
    Msg_FlashDia = 64,
    Msg_Confirm = 65,
    Msg_WorkBtn = 66,  // int
};

// Every id has its prefix, so the short names are unambiguous.
using enum WinEnum;
using enum MainUIMsgEnum;

enum class UILayer { Bottom = 0, Center = 1, Top = 2 };

}  // namespace Framework
