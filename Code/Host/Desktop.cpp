/*
 * Answers from environment variables, the program's own place on disk and SDL. UserLanguage passes
 * the first variable that is set to LanguageOfLocale. OpenLink asks MayOpen before anything
 * reaches the desktop, and MayOpen decodes file links with FileOfLink.
 */
#include "Host/Desktop.h"

#include <SDL_error.h>
#include <SDL_messagebox.h>
#include <SDL_misc.h>

#include <charconv>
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
    // Drops the encoding, the modifier and the later entries of a LANGUAGE list: "zh_TW:en"
    // becomes "zh_TW".
    locale = locale.substr(0, locale.find_first_of(".:@"));
    const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
    if (language == "en") return SystemLanguage::English;
    if (language == "ko") return SystemLanguage::Korean;
    if (language != "zh") return SystemLanguage::Other;
    for (const char* traditional : {"Hant", "TW", "HK", "MO"}) {
        // The rest starts with its separator, so only the part right after the language counts:
        // "_TW" matches at 1, while in "-Hans-HK" the "HK" is at 6 and the result is simplified.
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
    // An unset variable gives an empty path, which is not absolute either, so both cases fall
    // through to HOME.
    if (const fs::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) return data / kFolderName;
    const fs::path home = Environment("HOME");
    if (home.empty()) throw std::runtime_error("HOME is not set: name a data folder with --data");
    return home / ".local/share" / kFolderName;
}

fs::path FindPackage() {
    // The program's real location, whatever the working directory or the link it was started by.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& package : {folder / "package", folder.parent_path() / "share" / kFolderName / "package"}) {
        if (fs::is_directory(package) && !fs::is_empty(package)) return package;
    }
    throw std::runtime_error("the game's package is missing: " + (folder / "package").string());
}

std::optional<fs::path> FileOfLink(std::string_view url) {
    constexpr std::string_view kScheme = "file://";
    if (!url.starts_with(kScheme)) return std::nullopt;
    std::string path;
    for (size_t at = kScheme.size(); at < url.size(); ++at) {
        if (url[at] != '%') {
            path += url[at];
            continue;
        }
        unsigned byte = 0;
        const char* digits = url.data() + at + 1;
        // Both digits must be there: "%20" gives a space, while "%2" at the end or "%zz" refuses
        // the whole link.
        if (at + 2 >= url.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
            return std::nullopt;
        path += static_cast<char>(byte);
        at += 2;
    }
    if (!fs::path(path).is_absolute() || path.find('\0') != std::string::npos) return std::nullopt;
    return fs::path(path);
}

bool MayOpen(std::string_view url, const fs::path& package) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) return true;
    const std::optional<fs::path> file = FileOfLink(url);
    std::error_code error;
    if (!file || !fs::is_regular_file(*file, error)) return false;
    const fs::path real = fs::canonical(*file, error), root = fs::canonical(package, error);
    if (error) return false;
    // Compares whole path components, not text: for the root "/g/package", "/g/package/a" gives
    // "a", but "/g/package2/a" gives "../package2/a" and is refused.
    const fs::path inside = real.lexically_relative(root);
    return !inside.empty() && *inside.begin() != "..";
}

void OpenLink(const std::string& url, const fs::path& package) {
    if (!MayOpen(url, package)) {
        Engine::LogError("Not a web or mail address, nor a page of the game: \"{}\"", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {  // one argument to xdg-open, with no shell between
        Engine::LogError("Cannot open \"{}\": {}", url, SDL_GetError());
    }
}

void ShowError(const std::string& title, std::string_view text) {
    // Copied because a string_view need not end in a zero.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), std::string(text).c_str(), nullptr);
}

}  // namespace Host
