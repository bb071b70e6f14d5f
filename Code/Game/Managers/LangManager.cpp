/*
 * Loads the texts of one language from a resource file into a table and looks them up by key. The
 * first lookup triggers the loading if nothing has done so yet, using the saved language or else
 * the system's. Loading replaces the whole table, and falls back to Simplified Chinese when the
 * wanted file is missing. The font and the glyphs are set along with the texts, so they follow the
 * file that was really loaded.
 */
#include "Game/Managers/LangManager.h"

#include <algorithm>
#include <array>

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Glyphs.h"
#include "Engine/Runtime.h"
#include "Game/Data/DataAsset.h"

namespace Game {

using Engine::SystemLanguage;

namespace {

struct KnownLanguage {
    Language setting;
    SystemLanguage system;
    std::string_view path;
};

constexpr std::array<KnownLanguage, 4> kLanguages{{
    {Language::kEnglish, SystemLanguage::English, "Language/English"},
    {Language::kKorean, SystemLanguage::Korean, "Language/Korean"},
    {Language::kChineseTraditional, SystemLanguage::ChineseTraditional, "Language/ChineseTraditional"},
    {Language::kChineseSimplified, SystemLanguage::ChineseSimplified, "Language/ChineseSimplified"},
}};

// `member` picks the column to search. The result points into the constant table, so it stays
// valid, and is null when nothing matches.
template <class Key, class Member>
const KnownLanguage* FindLanguage(const Key& key, Member KnownLanguage::*member) {
    const auto found = std::ranges::find(kLanguages, key, member);
    return found == kLanguages.end() ? nullptr : &*found;
}

// Cuts `text` at its first `separator`, and returns what stood before it.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // Skips the separator too: "a:b" gives "a" and leaves "b". Without a separator the piece is
    // the whole text, and the min keeps the cut within its end.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

}  // namespace

void LangManager::Init() {
    // A reference, so the language chosen below is written to the settings and the system is not
    // asked again.
    Language& setting = DataAsset::Instance().setdata.language;
    if (setting == Language::kNotChosen) {
        const KnownLanguage* known = FindLanguage(Engine::GetPlatform().language, &KnownLanguage::system);
        setting = known ? known->setting : Language::kEnglish;
    }
    loadLanguage(PathOf(setting));
}

std::string LangManager::PathOf(Language language) {
    const KnownLanguage* known = FindLanguage(language, &KnownLanguage::setting);
    return std::string(known ? known->path : "Language/Unknown");
}

void LangManager::loadLanguage(const std::string& path) {
    // Set even if both files fail, so that GetText does not try to load again at each lookup.
    loaded_ = true;
    dict.clear();
    if (!TryLoad(path)) {
        Engine::Log("没有这个语言的翻译文件");
        if (!TryLoad(PathOf(Language::kChineseSimplified))) return;
    }
    Engine::Log("language file complete");
}

// A missing file returns before anything is changed, which lets the caller try another path.
bool LangManager::TryLoad(const std::string& path) {
    const auto file = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!file) return false;
    dict = Parse(file->text);
    if (const KnownLanguage* known = FindLanguage(std::string_view(path), &KnownLanguage::path)) {
        Engine::Font::SetLanguage(known->system);
    }
    Engine::Service<Engine::Glyphs>().Expect(file->text);
    return true;
}

// One entry a line: "key:text:note" stores "text" under "key" and drops what follows the second
// colon. Blank lines are skipped.
LangManager::Texts LangManager::Parse(std::string_view file) {
    Texts texts;
    while (!file.empty()) {
        std::string_view line = TakeUpTo(file, '\n');
        if (line.empty()) continue;
        const std::string_view key = TakeUpTo(line, ':');
        texts.emplace(key, TakeUpTo(line, ':'));
    }
    return texts;
}

// An unknown key gives an empty string. A line break ends an entry in the file, so texts write
// theirs as '&', replaced here in a copy.
std::string LangManager::GetText(const std::string& key) {
    if (!loaded_) Init();
    const auto found = dict.find(key);
    if (found == dict.end()) return {};
    std::string text = found->second;
    std::ranges::replace(text, '&', '\n');
    return text;
}

}  // namespace Game
