#include "Host/Desktop.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <cstdlib>
#include <stdexcept>

#include "Engine/Core/Log.h"

namespace Host {
namespace {

namespace fs = std::filesystem;
using Engine::SystemLanguage;

constexpr const char* kFolderName = "thimble-isles";

}  // namespace

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".:@"));
    const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
    if (language == "en") return SystemLanguage::English;
    if (language == "ko") return SystemLanguage::Korean;
    if (language != "zh") return SystemLanguage::Other;
    for (const char* traditional : {"Hant", "TW", "HK", "MO"}) {
        if (locale.substr(language.size()).find(traditional) == 1) return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
}

SystemLanguage UserLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = Environment(variable); !locale.empty()) return LanguageOfLocale(locale);
    }
    return SystemLanguage::English;
}

fs::path DefaultDataFolder() {
    if (const fs::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) return data / kFolderName;
    const fs::path home = Environment("HOME");
    if (home.empty()) throw std::runtime_error("HOME is not set: name a data folder with --data");
    return home / ".local/share" / kFolderName;
}

fs::path FindPackage() {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& package : {folder / "package", folder.parent_path() / "share" / kFolderName / "package"}) {
        if (fs::is_directory(package) && !fs::is_empty(package)) return package;
    }
    throw std::runtime_error("the game's package is missing: " + (folder / "package").string());
}

void OpenLink(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Engine::LogError("Not a web or mail address: \"{}\"", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {  // one argument to xdg-open, with no shell between
        Engine::LogError("Cannot open \"{}\": {}", url, SDL_GetError());
    }
}

}  // namespace Host
