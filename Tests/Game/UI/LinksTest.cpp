#include "Game/UI/Screens/Settings/Links.h"

#include "Engine/EngineTest.h"

namespace Game {
namespace {

using LinksTest = Engine::EngineTest;

TEST_F(LinksTest, OnlyConfiguredLinksOpenAndRatingFallsBackToPrivacy) {
    std::vector<std::string> opened;
    platform.openLink = [&](const std::string& link) { opened.push_back(link); };

    OpenLink(RatingLink({}));
    OpenLink(ContactLink({}, "Isles"));
    OpenLink(RatingLink({.privacy = "https://example.org/privacy"}));
    OpenLink(RatingLink({.privacy = "https://example.org/privacy", .rating = "https://example.org/rate"}));
    OpenLink(ContactLink({.contactMail = "help@example.org"}, "Thimble Isles & café"));

    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "https://example.org/rate",
                                                "mailto:help@example.org?subject=Thimble%20Isles%20%26%20caf%C3%A9"}));
}

}  // namespace
}  // namespace Game
