// The showroom: ten places for the items won on trips, a tray of their icons, and a resident who hands out hearts.
// The resident's doings are in RoomControllerResident.cpp.
#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Tween/Tween.h"
#include "Game/Data/Kinds.h"

namespace Engine {
class Skeleton;
}

namespace Game {

class RoomController : public Engine::Behaviour {
public:
    void Load(Engine::Settings& settings) override;

    // The islands' view and windows, which make way for a room.
    static void ShowIslands(bool shown);

    void InitWithIndex(int room);
    // Points at the first icon.
    void SetGuide();

private:
    static constexpr int kNoneSelected = 1000;
    static constexpr int kTapsBetweenLines = 4;

    void Awake() override;
    void guidclick();
    void IconClick(int n);
    void ItemClick(int n);
    void ItemWindowClose();
    void Close();
    RoomItemState& StateOf(int n) const;
    void ShowIcon(int n);
    void PlayThenIdle(int n, const char* animation);

    void BindResident();
    void RoleAction();
    void MoveAction();
    void Face(bool right);
    void Admire(const Engine::Node& item);
    void RoleClick();
    void GiveHeart();
    void Chat();

    Engine::Handle<Engine::Skeleton> role, heart;
    Engine::Handle<Engine::Node> content, itemlist;  // the icons, and the items in the room
    int selected = kNoneSelected;
    int RoomIndex = 0;
    Engine::Tween mSequence;  // the resident's walk
    float speed = 0.5f;
    int count = kTapsBetweenLines;  // taps without a heart since the last line
};

}  // namespace Game
