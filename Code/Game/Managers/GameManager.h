// The game's rules, and the place where everything else finds the world's main objects and a few shared flags.
// Its jobs are split over the files GameManager*.cpp, as the headings below say.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Data/CoinType.h"
#include "Game/Data/Kinds.h"
#include "Game/Managers/Attributes.h"

namespace Engine {
class Node;
}

namespace Game {

class CameraFeet;
class ScenesController;

class GameManager : public Framework::ManagerBase<GameManager, GameAttribute> {
public:
    // --- Big numbers (GameManagerNumbers.cpp). Every result is normalised.
    static CoinType Mul(CoinType v, float x);
    static CoinType Div(CoinType v, float x);
    // Of two amounts three or more levels apart, Add gives the higher and Sub the first.
    static CoinType Add(CoinType x, CoinType y);
    static CoinType Sub(CoinType x, CoinType y);
    // Whether x is at least y.
    static bool Greaterthan(CoinType x, CoinType y);
    static CoinType AfterCaculate(CoinType c) { return c.Normalised(); }
    // Nothing for level 0, then "a" to "z", "aa", "ab" and so on.
    static std::string Unit(int level);
    // Two decimals and the unit: "12.50b".
    static std::string CoinToString(float v, int l);
    static std::string CoinTypetToString(CoinType v) { return CoinToString(v.number, v.level); }

    // --- Services (GameManager.cpp).
    void Init() override;
    // Takes the world's parts from its root, and counts the islands and their buildings.
    void SetIsland(Engine::Node& world);
    void SetIslandNUm() { ++islandnum; }
    // Adds a building to the count of the island it stands on.
    void CountBuilding(int islandid);
    // Gives a building whose income or price a damaged save had below nothing, and which was mended to nothing, what
    // its row of the table and its levels make of it.
    void RestoreMendedBuildings();

    // Set while the chat overlay shows a line, which keeps the popups from opening.
    void SetChatGuid(bool showing) { chatguid = showing; }
    bool GetChatGuid() const { return chatguid; }
    // The product and the diamonds of the purchase in progress.
    void SetStu(std::string stu) { Stu = std::move(stu); }
    const std::string& GetStu() const { return Stu; }
    void SetDiamondNum(int num) { DiamondNum = num; }
    int GetDiamondNum() const { return DiamondNum; }
    // Adds to the number of room hearts that wait to be tapped.
    void SetRoomCount(int num) { RoomCount += num; }
    int GetRoomCount() const { return RoomCount; }

    // Unix time, rounded to seconds when `bflag` is true and to milliseconds otherwise.
    static std::int64_t GetStamp(bool bflag);

    // The build's switches: "fast" selects the Fscenes table and the lower prices, "true" the first kind of airship.
    static std::string GeGameSpeedtring() { return "fast"; }
    static std::string GeEventSystemEnabledString() { return "true"; }

    // Asks the phone to show its review request.
    void OpenReview();

    // --- The camera, and the hints of the big unlocks (GameManagerCamera.cpp).
    static constexpr float kCloseUpDepth = 3;
    CameraFeet& GetCamera() const;
    // The callback runs on arrival, unless its owner has ended.
    void CameraMotion(Engine::Vec3 pos, float time, Engine::Owner owner = {}, Engine::Action callback = {});
    // The usual move: to face the node from that depth, in half a second.
    void LookAt(const Engine::Node& node, float depth, Engine::Owner owner = {}, Engine::Action callback = {});
    // A popup takes the camera from the player while it is open, and gives it back.
    void SetoffCameraMove();
    void SetonCameraMove();
    void SetCollectPos(int index);
    void SetPartyPos();
    void SetShipAim(bool can);
    void SetPetIlsandAim(bool can);
    void SetSecondIslandAim(bool can);

    // --- Buildings (GameManagerBuildings.cpp). Only UpdateWorker tests whether the player can pay.
    ScenesController& Building(int index) const;
    void unLockScene(int index);
    // Buys a star, and a worker level.
    void UpdateScene(int index);
    void UpdateWorker(int index);
    // Tells the next building whether the coins suffice for it.
    void SetSceneBt(bool isReady);
    void SpeedUp();
    void SpeedNormal();
    // What the income is multiplied by on reaching `v` stars, and the label of what the star after `v` brings.
    static float getX(int v);
    static std::string GetMul(int v);

    // --- People (GameManagerPeople.cpp). The caller has added the person to LToyman, and has tested the coins.
    void CreateMan(int index, const std::string& name, float gold, float heart);
    void CreateSpecialMan(const std::string& name, float gold, float heart);
    static int GetTotalMan();
    void TinyManMissonComplete(int index);
    // Multiplies the coins of every unlocked building, and brings the income up to date.
    void RaiseIncome(float factor);

    // --- Eggs and insects (GameManagerInsects.cpp), by their index in DataAsset::LInsect.
    // Adds an egg to the save state, to the insect window's list and to the island.
    void GrantEgg(std::string name, int species, int skin, bool isremaining = false);
    void CreateInsect(int index);
    // Puts the saved ones back, once the insect island is bought.
    void RestoreInsects();
    void InsectBorn(int index);
    void UpgradeInsect(int index);
    // Shows the colour that its record has now.
    void InsectUpdate(int index);

    // --- Income and progress (GameManagerProgress.cpp). Each tells the HUD.
    void SetSecCoin();
    void UpdateAchievement(AchievementKind kind);
    void UpdateQuest(QuestKind kind);
    static float GetInsectRate(int /*index*/) { return 1; }

    // The world's parts, from SetIsland on: the first island, and the parents of the buildings, their decorations, the
    // people and the insects.
    Engine::Handle<Engine::Node> Island1, Scenes, Detail, Man, Insect;
    Engine::Handle<Engine::Node> mCamera;
    int islandnum = 1;                                   // islands open to people
    int Island1num = 0, Island2num = 0, Island3num = 0;  // unlocked buildings
    bool isBGPlay = true;                                // no fanfare is interrupting the music

private:
    void PlayFanfare();
    void SetProductionSpeed(float timeScale, float shownIncome);

    int DiamondNum = 0;
    std::string Stu;
    bool chatguid = false;
    int RoomCount = 0;
};

}  // namespace Game
