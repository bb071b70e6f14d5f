/*
 * Turns configured addresses into links that the platform can open. Empty ones stay empty on the
 * way through, and OpenLink logs them instead of opening anything.
 */
#include "Game/UI/Screens/Settings/Links.h"

#include <cctype>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"
#include "Game/Managers/LangManager.h"

namespace Game {
namespace {

constexpr std::string_view kLanguageMark = "{language}";

// Percent-encodes byte by byte, so a space becomes %20 and a UTF-8 letter of two bytes becomes two
// codes. `plainSigns` lists what stays besides letters and digits.
std::string Escaped(std::string_view text, std::string_view plainSigns = "-._~@") {
    std::string escaped;
    for (const char sign : text) {
        // A negative char would be undefined behaviour in isalnum and would give a wrong hex code.
        const auto byte = static_cast<unsigned char>(sign);
        const bool plain = std::isalnum(byte) || plainSigns.find(sign) != std::string_view::npos;
        escaped += plain ? std::string(1, sign) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

// "Language/English" gives "English".
std::string NameOf(Language language) {
    const std::string path = LangManager::PathOf(language);
    // Without a slash, find gives npos, and npos + 1 wraps to 0, so the whole path is returned.
    return path.substr(path.find('/') + 1);
}

// "https://..." and "mailto:..." have one; "Pages/English/Terms.html" has none.
bool HasScheme(std::string_view link) {
    const size_t colon = link.find(':');
    // Without any slash the right side is npos, the largest value, so "mailto:" followed by an
    // address still counts.
    return colon != std::string_view::npos && colon < link.find('/');
}

}  // namespace

std::string PageLink(const std::string& link, Language language) {
    if (link.empty() || HasScheme(link)) return link;
    std::string path = link;
    if (const size_t mark = path.find(kLanguageMark); mark != std::string::npos) {
        // Done before the escaping, which would turn the braces into codes. Only the first mark is
        // replaced.
        path.replace(mark, kLanguageMark.size(), NameOf(language));
    }
    // The slash is kept as it is here, since it separates the folders.
    return "file://" + Escaped(Engine::GetPlatform().packageFolder + "/" + path, "-._~/");
}

std::string ContactLink(const AppSettings::Links& links, const std::string& subject) {
    if (links.contactMail.empty()) return {};
    return fmt::format("mailto:{}?subject={}", Escaped(links.contactMail), Escaped(subject));
}

void OpenLink(const std::string& link) {
    if (link.empty()) {
        Engine::Log("This link is not configured");
    } else {
        Engine::GetPlatform().openLink(link);
    }
}

}  // namespace Game
