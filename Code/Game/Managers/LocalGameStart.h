// The game's start hook. It only says that it ran: the game starts from the saves, the world root and the managers.
#pragma once

#include "Framework/Launch/IGameStart.h"
#include "Framework/Tools/VnDebug.h"

namespace Game {

class LocalGameStart : public Framework::IGameStart {
public:
    void Start() override { Framework::VnDebug::Log("主工程代码启动!", "red"); }
    void Update() override {}
    void LateUpdate() override {}
};

}  // namespace Game
