#include "Game/World/Shared/Story.h"

#include "Framework/UI/UIManager.h"

namespace Game {

using namespace Framework;

void ShowStoryLine(int line) {
    UIManager::Inst().LoadWindow(Win_Guid);
    UIManager::Inst().ShowWindow(Win_Guid);
    Send(Win_Guid, Msg_ChatTip, line);
}

}  // namespace Game
