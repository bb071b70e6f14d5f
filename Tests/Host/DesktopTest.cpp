#include "Host/Desktop.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

TEST(DesktopTest, TakesTheLanguageFromALocale) {
    using enum Engine::SystemLanguage;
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

}  // namespace
}  // namespace Host
