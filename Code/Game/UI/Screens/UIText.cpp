/*
 * Looks a language key up through LangManager and writes the result on the label, both when the
 * node is shown and when SetKey changes the key.
 */
#include "Game/UI/Screens/UIText.h"

#include "Engine/Render/Font.h"
#include "Engine/Scene/Settings.h"
#include "Engine/UI/Text.h"
#include "Framework/Resources/VnResources.h"
#include "Game/Managers/LangManager.h"

namespace Game {

using Framework::VnResources;

void UIText::Load(Engine::Settings& settings) { settings.Read("key", key); }

void UIText::SetKey(std::string textKey) {
    key = std::move(textKey);
    SetText();
}

void UIText::SetText() {
    auto& label = GetNode().Get<Engine::Text>();
    if (!key.empty()) label.text = LangManager::Inst().GetText(key);
    // Until the resources are loaded the label stays without a font, and a later call tries again.
    if (!label.font && VnResources::isload()) label.font = VnResources::Load<Engine::Font>("font/Sans");
}

}  // namespace Game
