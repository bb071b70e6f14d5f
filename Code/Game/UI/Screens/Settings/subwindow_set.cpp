/*
 * Lets the player switch music and sound, choose the language and follow outside links. The
 * choices are written straight into DataAsset's setdata, and the pictures are derived from there.
 * Changing the language is the heavy path: onValueChanged unloads the windows, loads the new
 * texts, relabels what remains in the scene and brings up a new HUD. The link buttons are arranged
 * once, in Init, by which addresses are configured.
 */
#include "Game/UI/Screens/Settings/subwindow_set.h"

#include <array>
#include <utility>

#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Toggle.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/LangManager.h"
#include "Game/UI/Screens/Settings/Links.h"
#include "Game/UI/Screens/UIText.h"
#include "Game/World/Buildings/Buildings.h"
#include "Game/World/Buildings/ScenesController.h"

namespace Game {

using namespace Framework;

namespace {

// Under `bg`.
constexpr int kMusicButton = 0;
constexpr int kSoundButton = 1;
constexpr int kLanguageButton = 2;
// Under `lanwindow`.
constexpr ChildPath kLanguageClose{0, 1};
// Under `togglegp`, the marker follows a toggle for each language.
constexpr int kLanguageCount = 4;
// The toggles are the children 0 to 3 and the marker is child 4. The toggles must stand in the
// order of the Language values.
constexpr int kMarker = kLanguageCount;

// Returns a reference, so assigning through it changes the stored settings.
DataAsset::SetData& Choices() { return DataAsset::Instance().setdata; }

const AppSettings::Links& Links() { return AppSettings::Instance().links; }

// The labels in the world outlive a change of language.
void Relabel(const Node& node) {
    // Walks the whole tree below the node; nodes without a label are passed over, but their
    // children are still visited.
    if (UIText* label = node.TryGet<UIText>()) label->SetText();
    for (const auto& child : node.Children()) Relabel(*child);
}

}  // namespace

void SetProps::Describe(Bindings<SetProps>& bind) {
    bind.Sprite("music", &SetProps::music, "BG/bg/music");
    bind.Sprite("sound", &SetProps::sound, "BG/bg/sound");
}

void subwindow_set::Init() {
    Popup::Init();
    servicesBt->onClick.Add(this, &subwindow_set::Services);
    privacyBt->onClick.Add(this, &subwindow_set::Privacy);
    rate->onClick.Add(this, &subwindow_set::Rate);
    contract->onClick.Add(this, &subwindow_set::Emial);
    bg->Child(kMusicButton).Get<Button>().onClick.Add(this, &subwindow_set::MusicClick);
    bg->Child(kSoundButton).Get<Button>().onClick.Add(this, &subwindow_set::SoundClick);
    bg->Child(kLanguageButton).Get<Button>().onClick.Add(this, &subwindow_set::LanguageClick);
    lanwindow->Child(kLanguageClose).Get<Button>().onClick.Add(this, &subwindow_set::LanguageClose);
    for (int i = 0; i < kLanguageCount; ++i) {
        // The index is captured by value, so each toggle keeps its own number after the loop.
        togglegp->Child(i).Get<Toggle>().onValueChanged.Add(this, [this, i](bool ison) { onValueChanged(ison, i); });
    }
    ShowSwitches();
    // Languages count from 1 and toggles from 0: the second language marks toggle 1.
    MarkLanguage(static_cast<int>(Choices().language) - 1);
    ShowLinks();
}

// The template lays the four buttons out in two rows. Those whose link is configured take these places in reading
// order, the pages first; a single row stands in the middle of the two.
void subwindow_set::ShowLinks() {
    // The places in reading order: the first two make one row, the last two the other. The middle
    // height below is taken from the entries 0 and 2 for that reason.
    const std::array<Node*, 4> places{&rate->GetNode(), &contract->GetNode(), &servicesBt->GetNode(),
                                      &privacyBt->GetNode()};
    std::array<Vec3, 4> at{};
    // All positions are read before any button moves. The buttons are themselves the places, so
    // moving one early would shift a place still to be given out.
    for (size_t i = 0; i < places.size(); ++i) at[i] = places[i]->LocalPosition();
    const std::array<std::pair<Node*, bool>, 4> buttons{{
        {&servicesBt->GetNode(), !Links().terms.empty()},
        {&privacyBt->GetNode(), !Links().privacy.empty()},
        {&rate->GetNode(), !Links().rating.empty()},
        {&contract->GetNode(), !Links().contactMail.empty()},
    }};
    size_t shown = 0;
    for (const auto& [button, configured] : buttons) shown += configured ? 1 : 0;
    const float middle = (at[0].y + at[2].y) / 2;
    size_t place = 0;
    for (const auto& [button, configured] : buttons) {
        button->SetActive(configured);
        if (!configured) continue;
        // `place` advances only for configured buttons, which closes the gaps: without a rating
        // link, the terms, the privacy page and the mail take the places 0, 1 and 2.
        Vec3 position = at[place++];
        // One or two buttons fill only the first row; with rows at 40 and -60 they are set at -10.
        if (shown <= 2) position.y = middle;
        button->SetLocalPosition(position);
    }
}

void subwindow_set::MusicClick() {
    // Flipped first, because the volume and the picture are both read from the stored choice.
    Choices().musicon = !Choices().musicon;
    AudioManager::Inst().ChangeMusicVolume(Choices().musicon ? 1 : 0);
    ShowSwitches();
}

void subwindow_set::SoundClick() {
    Choices().soundon = !Choices().soundon;
    AudioManager::Inst().ChangeSoundVolume(Choices().soundon ? 1 : 0);
    ShowSwitches();
}

void subwindow_set::ShowSwitches() {
    // PropsType names the struct, since within this class SetProps is the method called below.
    Props->Set(&PropsType::music, Choices().musicon ? "image/music/music_on" : "image/music/music_off");
    Props->Set(&PropsType::sound, Choices().soundon ? "image/music/sound_on" : "image/music/sound_off");
    SetProps();
}

void subwindow_set::MarkLanguage(int index) {
    // Local positions can be copied because the marker and the toggles share a parent.
    togglegp->Child(kMarker).SetLocalPosition(togglegp->Child(index).LocalPosition());
}

void subwindow_set::onValueChanged(bool ison, int index) {
    // The toggle that is switched off reports too; without this the change would also run for the
    // language being left.
    if (!ison) return;
    MarkLanguage(index);
    UIManager& windows = UIManager::Inst();
    // MarkLanguage comes before this because it needs this window's nodes; the steps below use
    // none of its fields.
    windows.UnLoadALLWindows();

    Choices().language = static_cast<Language>(index + 1);
    // Needs the new choice to be stored already, and must precede Relabel, which has the labels
    // set their text again.
    LangManager::Inst().loadLanguage(LangManager::PathOf(Choices().language));
    Relabel(SceneRoot());

    // Before the new HUD opens, which may bring up the offline reward and with it hold the camera again.
    GameManager::Inst().SetonCameraMove();
    windows.LoadWindow(Win_Game);
    windows.ShowWindow(Win_Game);
    // The HUD has just been loaded anew, so it is sent these messages again, and each unlocked
    // building repeats its notice for it.
    Send(Win_Game, Msg_SceneShow);
    Send(Win_Game, Msg_PopShow);
    for (int i = 0; i < UnlockedCount(); ++i) GameManager::Inst().Building(i).RepeatCollectNotice();
}

// The language is read at the click, so the page follows the current choice.
void subwindow_set::Services() { OpenLink(PageLink(Links().terms, Choices().language)); }

void subwindow_set::Privacy() { OpenLink(PageLink(Links().privacy, Choices().language)); }

void subwindow_set::Rate() { OpenLink(PageLink(Links().rating, Choices().language)); }

void subwindow_set::Emial() { OpenLink(ContactLink(Links(), GetPlatform().productName)); }

}  // namespace Game
