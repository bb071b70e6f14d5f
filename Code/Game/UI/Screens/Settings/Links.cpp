#include "Game/UI/Screens/Settings/Links.h"

#include <cctype>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"

namespace Game {
namespace {

std::string Escaped(std::string_view text) {
    constexpr std::string_view kPlainSigns = "-._~@";
    std::string escaped;
    for (const char sign : text) {
        const auto byte = static_cast<unsigned char>(sign);
        const bool plain = std::isalnum(byte) || kPlainSigns.find(sign) != std::string_view::npos;
        escaped += plain ? std::string(1, sign) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

std::string RatingLink(const AppSettings::Links& links) { return links.rating.empty() ? links.privacy : links.rating; }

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
