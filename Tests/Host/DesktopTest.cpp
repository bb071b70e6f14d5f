/*
 * Checks two rules of the desktop host: which language a locale string selects, and whether
 * MayOpen accepts a URL for a given package folder. Each test walks a table and prints the failing
 * input. The locales are plain strings, while the URLs need a real tree of files and symbolic
 * links, which is built under the test's temporary folder and removed at the end.
 */
#include "Host/Desktop.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Host {
namespace {

TEST(DesktopTest, TakesTheLanguageFromALocale) {
    using enum Engine::SystemLanguage;
    // "kok_IN" begins with the letters of "ko" but is another language, so comparing two letters
    // is not enough. In a colon-separated list the first entry decides.
    const std::pair<const char*, Engine::SystemLanguage> cases[] = {
        {"en_GB.UTF-8", English},
        {"ko_KR.UTF-8", Korean},
        {"ko:en", Korean},
        {"kok_IN", Other},
        {"zh", ChineseSimplified},
        {"zh_SG.UTF-8", ChineseSimplified},
        {"zh_CN:zh_TW", ChineseSimplified},
        {"zh_TW.UTF-8", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
        {"zh-Hant", ChineseTraditional},
        {"C.UTF-8", Other},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(DesktopTest, OpensWebAndMailAddressesAndOnlyThePackagesOwnFiles) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(testing::TempDir()) / "desktop-links";
    // Links left by a run that broke off would make create_symlink throw, so the tree is cleared
    // first.
    fs::remove_all(root);
    const fs::path package = root / "my package", outside = root / "outside.html";
    fs::create_directories(package / "Pages");
    for (const fs::path& file : {package / "Pages/Terms.html", outside}) std::ofstream(file) << "<p>page</p>";
    // The link's own path lies inside the package and only its target lies outside, so comparing
    // path text would accept it.
    fs::create_symlink(outside, package / "Pages/Away.html");
    fs::create_directory_symlink(package, root / "linked");
    const std::string in = "file://" + root.string();

    const std::pair<std::string, bool> cases[] = {
        {"https://example.org/terms", true},
        {"http://example.org/terms", true},
        {"mailto:help@example.org?subject=Isles", true},
        {in + "/my%20package/Pages/Terms.html", true},
        {in + "/linked/Pages/Terms.html", true},  // the package itself may be reached through a link
        {in + "/my package/Pages/Terms.html", true},
        {in + "/my%20package/Pages/Missing.html", false},
        {in + "/my%20package/Pages", false},                     // a folder
        {in + "/my%20package/Pages/Away.html", false},           // leads out of the package
        {in + "/my%20package/Pages/../../outside.html", false},  // so does this
        {in + "/my%20package/Pages/%2E%2E/%2E%2E/outside.html", false},
        {in + "/outside.html", false},
        {"file://Pages/Terms.html", false},  // not absolute
        {in + "/my%20package/Pages/Terms.html%", false},
        {in + "/my%20package/Pages/Terms.html%00", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/terms", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(MayOpen(url, package), allowed) << url;
    fs::remove_all(root);
}

}  // namespace
}  // namespace Host
