/*
 * Loads the chat overlay and opens it if it is closed before sending the line, so the message
 * finds its window ready; both kinds of line differ only in the message.
 */
#include "Game/World/Shared/Story.h"

#include "Framework/UI/AWindow.h"
#include "Framework/UI/UIManager.h"

namespace Game {
namespace {

using namespace Framework;

void Say(MainUIMsgEnum message, int line) {
    UIManager& windows = UIManager::Inst();
    windows.LoadWindow(Win_Guid);
    if (!windows.GetWindow(Win_Guid)->IsOpen) windows.ShowWindow(Win_Guid);
    Send(Win_Guid, message, line);
}

}  // namespace

void ShowStoryLine(int line) { Say(Msg_ChatTip, line); }

void ShowBirthLine(int person) { Say(Msg_ChatBorn, person); }

}  // namespace Game
