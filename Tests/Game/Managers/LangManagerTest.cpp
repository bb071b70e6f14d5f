/*
 * Checks how the game's texts are chosen, parsed and shown, using the language files of the built
 * package. A test sets the saved language or the system's, lets LangManager load a file, and reads
 * the outcome from GetText, from the Glyphs service or from a label in a scene. Logged messages
 * gather in `lines`, which some tests compare as a whole.
 */
#include "Game/Managers/LangManager.h"

#include <gmock/gmock.h>

#include <set>

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Render/Glyphs.h"
#include "Engine/Render/LineBreaking.h"
#include "Engine/Scene/Behaviours.h"
#include "Engine/UI/Text.h"
#include "Game/Data/DataAsset.h"
#include "Game/PackageTest.h"
#include "Game/UI/Screens/UIText.h"

namespace Game {
namespace {

using Engine::SystemLanguage;
using testing::Pair;

using LangManagerTest = PackageTest;

TEST_F(LangManagerTest, TheSettingChoosesTheLanguageOrElseTheSystemDoes) {
    struct Case {
        Language saved;
        SystemLanguage system;
        Language stored;
        SystemLanguage shown;
        const char* confirm;
    };
    using enum Language;
    using enum SystemLanguage;
    // With nothing saved, a system that reports Other ends up with English, both stored and shown.
    // In the last row the saved choice wins over a Korean system and stays as it was.
    for (const Case& c : {Case{kNotChosen, Korean, kKorean, Korean, "확인"},
                          {kNotChosen, Other, kEnglish, English, "Confirm"},
                          {kNotChosen, ChineseTraditional, kChineseTraditional, ChineseTraditional, "確認"},
                          {kChineseSimplified, Korean, kChineseSimplified, ChineseSimplified, "确认"}}) {
        platform.language = c.system;
        Restart();
        // Must come before Init, which reads this setting and writes the chosen language back into
        // it.
        DataAsset::Instance().setdata.language = c.saved;
        LangManager::Inst().Init();
        EXPECT_EQ(DataAsset::Instance().setdata.language, c.stored);
        EXPECT_EQ(Engine::Service<Engine::Glyphs>().language, c.shown);
        EXPECT_EQ(LangManager::Inst().GetText("Native.Pay.Confirm"), c.confirm);
    }
    EXPECT_THAT(lines, testing::Each("language file complete"));
}

TEST_F(LangManagerTest, AMissingFileFallsBackAndAMissingKeyIsEmpty) {
    LangManager& texts = LangManager::Inst();
    texts.loadLanguage("Language/English");
    EXPECT_THAT(texts.GetText("Native.Pay.Body"), testing::HasSubstr(".\nNo money"));
    EXPECT_EQ(texts.GetText("no such key"), "");

    // The load above logs too, and ElementsAre below wants exactly the messages of the next one.
    lines.clear();
    texts.loadLanguage("Language/Klingon");
    // This is the Simplified Chinese text, so that language, not English, stands in for a file
    // that does not exist.
    EXPECT_EQ(texts.GetText("Native.Pay.Confirm"), "确认");
    EXPECT_THAT(lines, testing::ElementsAre("没有这个语言的翻译文件", "language file complete"));
}

TEST_F(LangManagerTest, ALabelTakesTheCurrentLanguageEachTimeItIsShown) {
    // The template below names this behaviour, so it has to be known before Make builds the node.
    Engine::Service<Engine::Behaviours>().Add<UIText>("UIText");
    Engine::Node& keyed = Make(R"({"name": "a", "Text": {}, "UIText": {"key": "Native.Pay.Cancel"}})");
    const Engine::Text& label = keyed.Get<Engine::Text>();
    EXPECT_EQ(label.text, "Cancel");
    EXPECT_FALSE(label.font);

    Launch();
    LangManager::Inst().loadLanguage("Language/Korean");
    // Loading a language does not touch labels already on show; switching the node off and on
    // makes this one take the Korean text.
    EXPECT_EQ(label.text, "Cancel");
    keyed.SetActive(false);
    keyed.SetActive(true);
    EXPECT_EQ(label.text, "취소");
    EXPECT_TRUE(label.font);
    // An empty key leaves the text that the template gave.
    EXPECT_EQ(Make(R"({"name": "b", "Text": {"text": "x2"}, "UIText": {"key": ""}})").Get<Engine::Text>().text, "x2");
}

TEST(LanguageFile, IsSplitAtColonsAndNotTrimmed) {
    // Of `a:one:two` only the part between the first two colons is kept as the text. An empty line
    // makes no entry, while `b:` makes one with an empty text. Spaces and the carriage return
    // stay.
    EXPECT_THAT(
        LangManager::Parse("a:one:two\n\nb:\n c : x\r\nlast:end"),
        testing::UnorderedElementsAre(Pair("a", "one"), Pair("b", ""), Pair(" c ", " x\r"), Pair("last", "end")));
}

TEST_F(LangManagerTest, EveryKeyIsInEveryLanguageAndEveryCharacterInTheFont) {
    std::map<Language, LangManager::Texts> languages;
    std::set<std::string> keys;
    for (const Language language :
         {Language::kEnglish, Language::kKorean, Language::kChineseTraditional, Language::kChineseSimplified}) {
        const auto file = Engine::Resources::Load<Engine::TextAsset>(LangManager::PathOf(language));
        ASSERT_TRUE(file);
        languages[language] = LangManager::Parse(file->text);
        for (const auto& [key, text] : languages[language]) keys.insert(key);
    }
    for (auto& [language, texts] : languages) {
        SCOPED_TRACE(LangManager::PathOf(language));
        LangManager::Inst().loadLanguage(LangManager::PathOf(language));
        for (const std::string& key : keys) {
            // Indexing adds an empty text for a key that this language lacks, so missing and empty
            // texts fail alike.
            EXPECT_NE(texts[key], "") << key;
            for (const char32_t character : Engine::DecodeUtf8(texts[key])) {
                EXPECT_TRUE(Engine::Service<Engine::Glyphs>().Find(nullptr, character))
                    << key << " needs U+" << std::hex << static_cast<int>(character);
            }
        }
    }
}

}  // namespace
}  // namespace Game
