// The ids of the music and the sounds. Each is named after its clip under "AudioClips/".
#pragma once

namespace Game {

enum class Sound {
    kBg1 = 1,
    kBg2 = 2,
    kBg3 = 3,
    kBuild = 4,
    kClose = 5,  // a window closes
    kGold1 = 6,
    kGold2 = 7,
    kMenu = 8,  // a window opens
    kPop = 9,
    kUp = 10,  // an upgrade
    kSoundtrack1 = 11,
    kSoundtrack2 = 12,
    kBg4 = 13,  // the fanfare
    kBuildingCollect = 14,
    kDiamondCollect = 15,  // a claim
    kTravelShip = 16,
    kGold3 = 17,
    kFire = 18,
    kWater = 19,
    kClean = 20,
    kEat = 21,
    kUpHumanInsect = 22,
    kCanNet = 23,
    kCanBanana = 24,
    kCanStone = 25,
    kCanNew = 26,
    kEggBorn = 27,
    kShipFix = 28,
    kShipIdle = 29,
    kShipNormal = 30,
    kStorage = 31,
    kTinymanBorn = 32,
    kTripChoose = 33,
    kTripComplete = 34,
    kChat1 = 35,
    kHeartTap = 36,
};

}  // namespace Game
