// One building on the islands: its offer and unlock, its cycle of coins, and from its first star on the collectibles.
#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Tween/Tween.h"
#include "Game/Data/DataAsset.h"
#include "Game/World/Shared/SavedCountdown.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class ScenesController : public Engine::Behaviour {
public:
    void Load(Engine::Settings& settings) override;

    // --- Production and upgrades (ScenesController.cpp).
    // Restores an unlocked building when the world starts.
    void InitScene();
    void SetTimeScale(float scale);
    // Scales the coins that the label shows, not those that are paid.
    void SetCoin(float factor);
    // Show a worker upgrade, and a star upgrade.
    void onUpdate();
    void UpdateScene();

    // --- The unlock (ScenesControllerUnlock.cpp).
    // Brings the building into the world, under its cover and with its unlock button.
    void SetScene();
    // The unlock button pulses while the coins suffice.
    void SetBt(bool isready);
    void SetUnlockBt();
    void Unlock();

    // --- Collectibles (ScenesControllerCollect.cpp).
    void collectclick(int itemindex);
    // Tells a new HUD of the collectible that is waiting, if one is.
    void RepeatCollectNotice() const;

private:
    void Awake() override;
    DataAsset::Scenes& Record() const { return DataAsset::Instance().LScenes.at(id); }
    Engine::Node& Part(const Engine::ChildPath& path) const { return GetNode().Child(path); }
    void UseStandardFont();
    void StartWork();
    void StartCycle();
    void ShowProgress(bool producing);
    void onGoldReady();
    void onFinshGold();

    void Start() override;
    void onUnlockClick();
    void Unveil();
    void ContinueStory();
    void RevealInsectIsland();
    void RevealRepairArea();

    void BindCollectibles();
    void NextCollect();
    void NewCollect();

    int id = 0;
    int collectindex = 0;  // of its first collectible in DataAsset::CollectItem
    Engine::Handle<Engine::Text> rate;
    Engine::Handle<Engine::Image> progress;
    Engine::Handle<Engine::Button> btn, unlockbtn;
    Engine::Tween mSequence;
    bool working_ = false;  // mSequence has been built
    CoinType rise;          // what the running cycle pays
    Engine::Handle<Engine::Node> collect;
    SavedCountdown time{this, [this]() -> int& { return Record().collecttime; }};
    int index = 0;  // the child of `collect` that was shown last
    bool itemWaits_ = false;
};

}  // namespace Game
