/*
 * Runs the chat as a loop of speaking, typing and tapping. ChatTip and ChatManBorn turn messages
 * into a Line for Say, which shows it or queues it while another is up. Type writes the text out
 * and then allows a tap; ChatClick passes the line's number to GoOnAfter, which says the next
 * line, hands over to the ship or the can, or calls Finish. Finish plays the queue before it
 * closes the window. `speaking_` and `index` tie these steps together.
 */
#include "Game/UI/Screens/Story/windows_guid.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/Skins.h"
#include "Game/Managers/AnalysicManager.h"
#include "Game/Managers/AudioManager.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/LangManager.h"
#include "Game/World/Airship/ShipController.h"
#include "Game/World/Buildings/ScenesController.h"
#include "Game/World/Shared/Story.h"
#include "Game/World/Shared/WorldParts.h"

namespace Game {
namespace {

using namespace Engine;
using namespace Framework;

constexpr int kCaptain = 0;
constexpr int kBirthLine = 1000;
constexpr int kCanTap = 11;
constexpr ChildPath kCanButton{kCanTap, 0};
constexpr float kLetterSeconds = 0.009f;
constexpr int kLettersPerSound = 8;
constexpr int kFirstTalkEvent = 111120;

// In UTF-8 every byte of a character after the first has the form 10xxxxxx: of E9 A3 9E, the bytes
// A3 and 9E match and E9 does not.
bool ContinuesLetter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The intro's lines and the repair's are counted; the repair shares the event of the intro's last line.
void ReportRead(int line) {
    if (line > StoryLine::kAirshipRepaired) return;
    // The first intro line gives event 111120 and Captain_Talk1. The event stops rising at the
    // intro's last line, while the Captain_Talk number goes on, which keeps the repair's report
    // distinct.
    const int event = kFirstTalkEvent + std::min<int>(line, StoryLine::kIntroEnds) - StoryLine::kIntroBegins;
    AnalysicManager::Inst().Report(std::to_string(event), "guide_window", "剧情引导",
                                   "Captain_Talk" + std::to_string(line - StoryLine::kIntroBegins + 1));
}

}  // namespace

void GuidProps::Describe(Bindings<GuidProps>& bind) { bind.Show("dot", &GuidProps::dot, "bg/dot"); }

void windows_guid::RegisterActions() {
    On(Msg_ChatTip, &windows_guid::ChatTip);
    On(Msg_ChatBorn, &windows_guid::ChatManBorn);
}

void windows_guid::Init() {
    bg->onClick.Add(this, &windows_guid::ChatClick);
    mask->onClick.Add(this, &windows_guid::ChatClick);
    AwaitTap(false);
    Can = WorldRoot().At("Island/Can");
    Can->Child(kCanButton).Get<Button>().onClick.Add(this, &windows_guid::CanClick);
}

void windows_guid::ChatTip(int line) {
    std::string key = line == StoryLine::kSaveMended     ? "Hud.SaveMended"
                      : line == StoryLine::kSaveLost     ? "Hud.SaveLost"
                      : line == StoryLine::kSaveWentBack ? "Hud.SaveWentBack"
                                                         : "Stu" + std::to_string(line);
    Say({line, kCaptain, std::move(key)});
}

void windows_guid::ChatManBorn(int person) { Say({kBirthLine, person, "Bon" + std::to_string(person)}); }

void windows_guid::Say(Line line) {
    // `speaking_` stays set from here until the tap, also while the finished line waits to be
    // read, so a new line can't overwrite it.
    if (speaking_) {
        waiting_.push_back(std::move(line));
        return;
    }
    speaking_ = true;
    // A tap hides the mask, and some steps of the story hide the background too, so both are shown
    // again for each line.
    bg->GetNode().SetActive(true);
    mask->GetNode().SetActive(true);
    role->initialSkin = SkinOf(line.speaker);
    role->SetSkin(role->initialSkin);
    index = line.number;
    tmp = LangManager::Inst().GetText(line.key);
    IEnumeratorTool::StartCoroutine(this, Type());
}

Routine windows_guid::Type() {
    role->Loop("speak");
    chat->typing = tmp;
    std::size_t typed = 0;
    // `typed` counts bytes and `letter` counts characters, so the sound comes at characters 0, 8,
    // 16 and so on in any language. An empty text skips the loop and can be tapped at once.
    for (int letter = 0; typed < tmp.size(); ++letter) {
        if (letter % kLettersPerSound == 0) AudioManager::Inst().PlaySound(Sound::kChat1);
        // Takes one whole character, since cutting the text inside one would leave invalid UTF-8
        // on the label.
        do ++typed;
        while (typed < tmp.size() && ContinuesLetter(tmp[typed]));
        chat->text = tmp.substr(0, typed);
        co_await Seconds(kLetterSeconds);
    }
    ++index;
    AwaitTap(true);
    role->Loop("idle");
}

void windows_guid::AwaitTap(bool waiting) {
    bg->interactable = mask->interactable = waiting;
    Props->Set(&GuidProps::dot, waiting);
    SetProps();
}

void windows_guid::ChatClick() {
    mask->GetNode().SetActive(false);
    AwaitTap(false);
    chat->text.clear();
    // Must be cleared before GoOnAfter, or the line that follows would be queued behind one that
    // is already gone.
    speaking_ = false;
    // Kept in a local because GoOnAfter may start another line, which overwrites `index` before
    // ReportRead runs.
    const int line = index - 1;
    GoOnAfter(line);
    ReportRead(line);
}

void windows_guid::GoOnAfter(int line) {
    switch (line) {
        case StoryLine::kIntroBegins:
        case StoryLine::kSecondFlightOver:
        // The follow-up is said directly, ahead of lines that wait in the queue.
        case StoryLine::kCanAnswers: ChatTip(line + 1); break;
        case StoryLine::kAskForPatch:
            bg->GetNode().SetActive(false);
            ShipController::InScene().OfferFirstPatch();
            break;
        case StoryLine::kFirstFlightOver:
            bg->GetNode().SetActive(false);
            ShipController::InScene().OfferSecondPatch();
            break;
        // The window stays open with its background hidden. The camera takes one second to reach
        // the can, and only then does the tap hint appear; CanClick carries the story on.
        case StoryLine::kAskForKnock:
            bg->GetNode().SetActive(false);
            GameManager::Inst().CameraMotion({Can->Position().x, Can->Position().y, -2}, 1, this,
                                             [this] { Can->Child(kCanTap).SetActive(true); });
            break;
        case StoryLine::kIntroEnds:
            Send(Win_Main, Msg_start);
            GameManager::Inst().Building(0).SetScene();
            Finish(false);
            break;
        case StoryLine::kAirshipRepaired:
            ShipController::InScene().SetShipGuide();
            Finish(true);
            break;
        // Said before the intro, which goes on after it.
        case StoryLine::kSaveMended:
        case StoryLine::kSaveLost:
        case StoryLine::kSaveWentBack: Finish(false); break;
        default: Finish(true);
    }
}

void windows_guid::Finish(bool showHud) {
    // A waiting line keeps the window open, and `showHud` is dropped with it: the line that finds
    // the queue empty decides whether the HUD is shown.
    if (!waiting_.empty()) {
        Line next = std::move(waiting_.front());
        waiting_.pop_front();
        Say(std::move(next));
        return;
    }
    if (showHud) Send(Win_Game, Msg_Show);
    GameManager::Inst().SetChatGuid(false);
    Close();
}

void windows_guid::CanClick() {
    Can->Child(kCanTap).SetActive(false);
    // The button goes dead after one tap, so the can's answer is started once.
    Can->Child(kCanButton).Get<Button>().interactable = false;
    Can->Get<Animator>().SetTrigger("click");
    AudioManager::Inst().PlaySound(Sound::kCanNet);
    IEnumeratorTool::StartCoroutine(this, HearTheCan());
    AnalysicManager::Inst().Report("111129", "guide_window", "剧情引导", "Fix3");
}

Routine windows_guid::HearTheCan() {
    co_await Seconds(1.2f);
    ChatTip(StoryLine::kCanAnswers);
    AudioManager::Inst().PlaySound(Sound::kCanNew);
}

}  // namespace Game
