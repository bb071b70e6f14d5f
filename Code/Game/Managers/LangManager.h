// The texts of one language at a time, by key.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Game/Data/Kinds.h"
#include "Game/Managers/Attributes.h"

namespace Game {

class LangManager : public Framework::ManagerBase<LangManager, LangAttribute> {
public:
    using Texts = std::unordered_map<std::string, std::string>;

    // Loads the saved language. A first start takes the system's language, and stores it.
    void Init() override;

    // "Language/English" and so on.
    static std::string PathOf(Language language);

    // Replaces the texts with those of a language file, or with the simplified Chinese ones when there is no such file.
    // What is on screen does not change.
    void loadLanguage(const std::string& path);

    // Empty for a missing key. An '&' in the file is a line break. The world is built before the managers start, so
    // a text that is asked for that early loads the language.
    std::string GetText(const std::string& key);

    // A language file has one "key:text" a line. Nothing is trimmed, and a second colon ends the text.
    static Texts Parse(std::string_view file);

private:
    bool TryLoad(const std::string& path);

    Texts dict;
    bool loaded_ = false;
};

}  // namespace Game
