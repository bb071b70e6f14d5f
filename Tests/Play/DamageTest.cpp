#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "Engine/Core/Files.h"
#include "Engine/Runtime.h"
#include "Game/Managers/LangManager.h"
#include "Game/World/Shared/Purse.h"
#include "Play/HudPlayTest.h"

namespace Playtest {
namespace {

using namespace Game;
using testing::ElementsAre;
using testing::HasSubstr;

// What is spoilt: one field of Game-data.json, or the whole of Card-data.json, with or without the save before it.
enum class Spoilt { kField, kFile, kFileBesideThePairBefore };

class DamageTest : public HudPlayTest {
protected:
    // Writes a middle game in `language`, with no save before it but where asked, and spoils it.
    void Damage(Language language, Spoilt spoilt) {
        const auto middleGame = [&](DataAsset& game, CardsData& cards) {
            MiddleGame(game, cards);
            game.setdata.language = language;
        };
        EditSaves(middleGame);
        for (const auto& entry : std::filesystem::directory_iterator(options.data)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".previous") != std::string::npos || name.find(".rejected") != std::string::npos) {
                std::filesystem::remove(entry);
            }
        }
        if (spoilt == Spoilt::kFileBesideThePairBefore) EditSaves(middleGame);
        const std::string game = options.data + "/Game-data.json", cards = options.data + "/Card-data.json";
        if (spoilt == Spoilt::kField) {
            const std::string text = Engine::Files::Read(game).value();
            std::ofstream(game) << std::regex_replace(text, std::regex("\"Diamond\": \\d+"), "\"Diamond\": \"many\"");
        } else {
            std::ofstream(cards) << "{\"goldtoken\": ";
        }
    }
    void Damage(Language language, bool wholeFile) { Damage(language, wholeFile ? Spoilt::kFile : Spoilt::kField); }
};

TEST_F(DamageTest, TheCaptainSaysOnceWhatWasDoneToADamagedSaveInEachLanguage) {
    // The note shown, and what the one error line names.
    const std::vector<std::tuple<Spoilt, const char*, const char*>> cases{
        {Spoilt::kField, "SaveMended", "Diamond"},
        {Spoilt::kFile, "SaveLost", "Card-data.json"},
        {Spoilt::kFileBesideThePairBefore, "SaveWentBack", "Card-data.json"},
    };
    for (const Language language :
         {Language::kEnglish, Language::kKorean, Language::kChineseTraditional, Language::kChineseSimplified}) {
        for (const auto& [spoilt, note, named] : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(language) << " " << note);
            Damage(language, spoilt);
            Start();
            for (const char* other : {"SaveMended", "SaveLost", "SaveWentBack"}) {
                EXPECT_EQ(Active(Hud(other)), other == std::string(note)) << other;
            }
            EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(named)));
            EXPECT_THAT(FaultyTexts(), testing::IsEmpty());
            EXPECT_EQ(Saved().setdata.language, language);

            Tap(Hud(note));
            EXPECT_FALSE(Active(Hud(note)));
        }
    }
}

TEST_F(DamageTest, TheNoteGoesByItselfAndDoesNotComeBackWithTheNextHud) {
    Damage(Language::kEnglish, false);
    Start();
    TakeErrors();
    EXPECT_TRUE(Active(Hud("SaveMended")));
    Wait(13);
    EXPECT_FALSE(Active(Hud("SaveMended")));
    ChangeLanguage(Language::kKorean);
    EXPECT_FALSE(Active(Hud("SaveMended")));

    // The next start finds the save mended.
    Restart();
    EXPECT_FALSE(Active(Hud("SaveMended")));
    EXPECT_EQ(Saved().Diamond, 20);
}

// Where the damage takes the game back to its intro, which comes before the HUD, the captain says it first.
TEST_F(DamageTest, ASaveThatGoesBackToTheIntroIsToldBeforeIt) {
    const std::string chat = "UIRoot/Bottom/startchat(Clone)/bg/chat";
    const std::vector<std::tuple<const char*, std::string, const char*>> cases{
        {"progress that is no JSON", "", "Hud.SaveLost"},
        {"the tutorial's step as a text", R"("Sguide": "x",)", "Hud.SaveMended"},
    };
    for (const auto& [name, damage, said] : cases) {
        SCOPED_TRACE(name);
        EditSaves(MiddleGame);
        const std::string game = options.data + "/Game-data.json";
        const std::string text = Engine::Files::Read(game).value();
        std::ofstream(game) << (damage.empty() ? ""
                                               : std::regex_replace(text, std::regex("\"Sguide\": \\d+,"), damage));
        Start();
        TakeErrors();
        EXPECT_EQ(Text(chat), LangManager::Inst().GetText(said));
        EXPECT_EQ(Saved().LToyman.size(), damage.empty() ? 0u : 8u) << "the rest of a mended save is kept";
        Tap("UIRoot/Bottom/startchat(Clone)/bg");
        Wait(2);
        EXPECT_EQ(Text(chat), LangManager::Inst().GetText("Stu15")) << "the intro goes on";
    }
}

TEST_F(DamageTest, AFailureMidGameSavesFirstButNeverOverASaveItCouldNotUse) {
    StartWith();
    Saved().Diamond = 4321;
    Engine::Runtime::Current().Fail("a stand-in for damaged content");
    EXPECT_THROW(Wait(1), Failure);
    const std::string game = options.data + "/Game-data.json";
    EXPECT_THAT(Engine::Files::Read(game).value(), HasSubstr("\"Diamond\": 4321"));

    EditSaves([](DataAsset& data, CardsData& cards) { MiddleGame(data, cards); });
    std::string newer = Engine::Files::Read(game).value();
    newer.replace(newer.find("\"version\": 4"), 12, "\"version\": 5");
    std::ofstream(game) << newer;
    const std::string cards = Engine::Files::Read(options.data + "/Card-data.json").value();
    EXPECT_THROW(Start(), Failure);
    EXPECT_EQ(Engine::Files::Read(game), newer);
    EXPECT_EQ(Engine::Files::Read(options.data + "/Card-data.json"), cards);
    EXPECT_THAT(Engine::Runtime::Current().Failure(), HasSubstr("newer version"));
}

TEST_F(DamageTest, HostileAmountsBecomeValuesThatTheGameCanComputeWith) {
    EditSaves([](DataAsset& data, CardsData& cards) { MiddleGame(data, cards); });
    const auto edit = [this](const std::string& file, const std::function<void(Engine::Value&)>& change) {
        Engine::Value json = Engine::Value::Parse(Engine::Files::Read(options.data + "/" + file).value()).value();
        change(json);
        std::ofstream(options.data + "/" + file) << json.Dump();
    };
    constexpr int kMost = 2'000'000'000;
    edit("Game-data.json", [](Engine::Value& data) {
        data.Set("DiamondAdTime", -kMost);
        data.Set("SpeedUpTime", kMost);
        data.Set("OfflineTime", Engine::Value::Parse(R"({"time": -2000000000, "maxtime": 2000000000})").value());
        data.Set("Diamond", -kMost);
        data.Set("Sguide", 10);
        data.Find("LScenes")->Items().at(0).Set("collecttime", -kMost);
        data.Find("timesystem")->Set("time", -kMost);
    });
    edit("Card-data.json", [](Engine::Value& cards) {
        cards.Set("goldtoken", -kMost);
        cards.Find("Coindata")->Set("Current", -1000);
    });
    Start();
    TakeErrors();
    // A year and more away runs every countdown out.
    Restart(400 * 24 * 3600.0);
    const DataAsset& data = Saved();
    EXPECT_EQ(data.DiamondAdTime, 0);
    EXPECT_EQ(data.SpeedUpTime, 0);
    EXPECT_GE(data.OfflineTime.time, 0);
    EXPECT_LE(data.OfflineTime.time, data.OfflineTime.maxtime);
    EXPECT_LE(data.OfflineTime.maxtime, 1'000'000);
    EXPECT_EQ(data.LScenes.at(0).collecttime, 0);
    EXPECT_GE(data.timesystem.time, 0);
    EXPECT_GE(CardsData::Instance().goldtoken, 0);
    EXPECT_GE(CardsData::Instance().Coindata.Current, 0);

    GainDiamonds(std::numeric_limits<int>::max());
    GainDiamonds(50);
    EXPECT_EQ(data.Diamond, std::numeric_limits<int>::max());
    GainDiamonds(std::numeric_limits<int>::lowest());
    EXPECT_EQ(data.Diamond, 0);
    Wait(2);
}

}  // namespace
}  // namespace Playtest
