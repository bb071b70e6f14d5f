/*
 * Checks how configured links become addresses and which of them are opened. PageLink and
 * ContactLink build the address, and OpenLink passes it to the platform.
 */
#include "Game/UI/Screens/Settings/Links.h"

#include "Engine/EngineTest.h"

namespace Game {
namespace {

using LinksTest = Engine::EngineTest;

TEST_F(LinksTest, PagesOfThePackageOpenInTheLanguageAndOtherLinksAsTheyStand) {
    platform.packageFolder = "/opt/thimble isles/package";
    // A link without a scheme is a path in the package: it gets the folder in front, with its
    // space written as %20, and the language filled in. One with a scheme is left alone, even its
    // `{language}`.
    const std::pair<std::string, std::string> cases[] = {
        {"Pages/{language}/Terms.html", "file:///opt/thimble%20isles/package/Pages/Korean/Terms.html"},
        {"Pages/Terms.html", "file:///opt/thimble%20isles/package/Pages/Terms.html"},
        {"https://example.org/{language}/terms", "https://example.org/{language}/terms"},
        {"mailto:help@example.org", "mailto:help@example.org"},
        {"", ""},
    };
    for (const auto& [link, opened] : cases) EXPECT_EQ(PageLink(link, Language::kKorean), opened) << link;
    EXPECT_EQ(PageLink("Pages/{language}/Terms.html", Language::kChineseTraditional),
              "file:///opt/thimble%20isles/package/Pages/ChineseTraditional/Terms.html");
}

TEST_F(LinksTest, OnlyConfiguredLinksOpenAndTheMailNamesTheGame) {
    std::vector<std::string> opened;
    platform.openLink = [&](const std::string& link) { opened.push_back(link); };

    // Neither this nor the next call reaches the platform. In the third the & is escaped, as it
    // would otherwise end the subject, and é becomes its two UTF-8 bytes.
    OpenLink(PageLink("", Language::kEnglish));
    OpenLink(ContactLink({}, "Isles"));
    OpenLink(ContactLink({.contactMail = "help@example.org"}, "Thimble Isles & café"));

    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:help@example.org?subject=Thimble%20Isles%20%26%20caf%C3%A9"}));
}

}  // namespace
}  // namespace Game
