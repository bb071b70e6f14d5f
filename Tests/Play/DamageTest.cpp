#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>

#include "Engine/Core/Files.h"
#include "Engine/Runtime.h"
#include "Game/Data/Rows.h"
#include "Game/Data/SaveReport.h"
#include "Game/Managers/LangManager.h"
#include "Game/World/Buildings/Buildings.h"
#include "Game/World/Shared/Purse.h"
#include "Play/HudPlayTest.h"

namespace Playtest {
namespace {

using namespace Game;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// What is spoilt: one field of Game-data.json, or the whole of Card-data.json, with or without the save before it.
enum class Spoilt { kField, kFile, kFileBesideThePairBefore };

class DamageTest : public HudPlayTest {
protected:
    static double Plain(CoinType amount) { return amount.number * std::pow(1000.0, amount.level); }

    // Changes one of the save files as JSON.
    void Edit(const std::string& file, const std::function<void(Engine::Value&)>& change) {
        const std::string path = options.data + "/" + file;
        Engine::Value json = Engine::Value::Parse(Engine::Files::Read(path).value()).value();
        change(json);
        std::ofstream(path) << json.Dump();
    }

    // The member `part` of `record`, where "name[i]" is an entry of a list; null when there is none.
    static Engine::Value* Member(Engine::Value& record, const std::string& part) {
        const std::size_t open = part.find('[');
        Engine::Value* member = record.Find(part.substr(0, open));
        if (!member || open == std::string::npos) return member;
        const std::size_t index = std::stoul(part.substr(open + 1));
        return index < member->Items().size() ? &member->Items()[index] : nullptr;
    }

    // The record that holds the member at `path`, such as "LScenes[0].coin", and the member's key.
    static std::pair<Engine::Value*, std::string> Holder(Engine::Value& json, const std::string& path) {
        Engine::Value* record = &json;
        std::string rest = path;
        for (std::size_t dot = rest.find('.'); record && dot != std::string::npos; dot = rest.find('.')) {
            record = Member(*record, rest.substr(0, dot));
            rest = rest.substr(dot + 1);
        }
        return {record, rest};
    }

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
    // The note shown, and what an error line names.
    const std::vector<std::tuple<Spoilt, const char*, const char*>> cases{
        {Spoilt::kField, "SaveMended", "Diamond"},
        // Purchases begun afresh beside the progress kept are a mended save; a game begun afresh is told in the intro.
        {Spoilt::kFile, "SaveMended", "Card-data.json"},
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
    constexpr int kMost = 2'000'000'000;
    Edit("Game-data.json", [](Engine::Value& data) {
        data.Set("DiamondAdTime", -kMost);
        data.Set("SpeedUpTime", kMost);
        data.Set("OfflineTime", Engine::Value::Parse(R"({"time": -2000000000, "maxtime": 2000000000})").value());
        data.Set("Diamond", -kMost);
        data.Set("Sguide", 10);
        data.Find("LScenes")->Items().at(0).Set("collecttime", -kMost);
        data.Find("timesystem")->Set("time", -kMost);
    });
    Edit("Card-data.json", [](Engine::Value& cards) {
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

// No amount of a save is below nothing, and a key that every save of this game holds is missed. Either way the field
// takes a value that the game can go on with, and the player is told; a key that older saves lack is no fault.
TEST_F(DamageTest, NegativeAndMissingAmountsAreMendedAndTold) {
    const std::string kGame = "Game-data.json", kCards = "Card-data.json";
    const std::string kNothing = R"({"number": 0.0, "level": 0})";
    const struct {
        const std::string& file;
        std::string field;
        std::string damage;  // empty: the key is taken out
        std::string becomes;
        bool told = true;  // false where older saves lack the key
    } cases[] = {
        {kGame, "Coin", R"({"number": -2e9, "level": 0})", kNothing},
        {kGame, "Heart", R"({"number": -5, "level": 1})", kNothing},
        {kGame, "SecCoin", R"({"number": -1e6, "level": 2})", kNothing},
        {kGame, "LScenes[0].coin", R"({"number": -1e6, "level": 0})", kNothing},
        {kGame, "LScenes[1].m_cost", R"({"number": -1e6, "level": 0})", kNothing},
        {kGame, "LScenes[2].h_cost", R"({"number": -3, "level": 4})", kNothing},
        // What a tap gives and the price of the next person would stay at nothing: they are a new game's.
        {kGame, "eHeart", R"({"number": -1e6, "level": 0})", R"({"number": 10.0, "level": 0})"},
        {kGame, "hCost", R"({"number": -1, "level": 3})", R"({"number": 200.0, "level": 0})"},
        {kGame, "newclick", R"({"number": 0, "level": 0})", R"({"number": 8.0, "level": 0})"},
        {kCards, "Piggydata.gold", R"({"number": -7, "level": 2})", kNothing},
        {kGame, "TinyManGuide", "-2000000000", "0"},
        {kGame, "LScenes[0].index", "-2000000000", "0"},
        {kGame, "LScenes[0].islandid", "-2000000000", "1"},
        {kGame, "Adreward", "9", "6"},
        // Counts up to their caps.
        {kGame, "OfflineTime.time", "500", "120"},
        {kCards, "Piggydata.Current", "99", "20"},
        {kCards, "Coindata.Current", "50", "6"},
        {kGame, "Diamond", "1099511627776", "2000000000"},
        // Eight people walk in a middle game.
        {kGame, "Population", "-5", "8.0"},
        // What is missing is a new game's.
        {kGame, "Coin", "{}", R"({"number": 10.0, "level": 0})"},
        {kGame, "Coin", "", R"({"number": 10.0, "level": 0})"},
        {kGame, "LToyman", "", "[]"},
        {kGame, "MissonCount", "", "0"},
        {kCards, "goldtoken", "", "0"},
        {kGame, "version", "", "4"},
        {kGame, "shipdata.total", "", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " " + c.field + ": " + (c.damage.empty() ? "missing" : c.damage));
        EditSaves(MiddleGame);
        Edit(c.file, [&](Engine::Value& json) {
            const auto [record, key] = Holder(json, c.field);
            ASSERT_TRUE(record && record->Find(key));
            c.damage.empty() ? record->Erase(key) : void(record->Set(key, Engine::Value::Parse(c.damage).value()));
        });
        Start(0.1);
        Engine::Value loaded =
            Engine::Value::Parse(c.file == kGame ? Saved().ToJson() : CardsData::Instance().ToJson()).value();
        const auto [record, key] = Holder(loaded, c.field);
        const Engine::Value* value = record ? record->Find(key) : nullptr;
        ASSERT_TRUE(value);
        EXPECT_EQ(value->Dump(), Engine::Value::Parse(c.becomes).value().Dump());
        EXPECT_EQ(LoadedSaves().repaired, c.told);
        const std::vector<std::string> errors = TakeErrors();
        if (c.told) {
            EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(c.field), HasSubstr(c.file + ".rejected-1"))));
            EXPECT_TRUE(std::filesystem::exists(options.data + "/" + c.file + ".rejected-1"));
            Wait(5);
            EXPECT_TRUE(Active(Hud("SaveMended")));
        } else {
            EXPECT_THAT(errors, testing::IsEmpty());
        }
        std::filesystem::remove_all(options.data);
        std::filesystem::create_directories(options.data);
    }
}

// A building that earned less than nothing took coins at every cycle, and a worker's price below nothing paid him.
TEST_F(DamageTest, ABuildingWithAmountsBelowNothingNeitherDrainsNorPays) {
    EditSaves(MiddleGame);
    Edit("Game-data.json", [](Engine::Value& data) {
        const Engine::Value debt = Engine::Value::Parse(R"({"number": -1e6, "level": 0})").value();
        data.Find("LScenes")->Items().at(0).Set("coin", debt);
        data.Find("LScenes")->Items().at(0).Set("m_cost", debt);
    });
    Start(0.1);
    const double start = Plain(Saved().Coin);
    Wait(3);
    TakeErrors();
    EXPECT_GE(Plain(Saved().Coin), start);

    // The mended income and price are what the table and the levels make of them, so that the building earns and its
    // workers cost, as those of a building unlocked anew.
    const Game::DataAsset::Scenes& building = Saved().LScenes.at(0);
    const Game::DataAsset::Scenes fresh = Game::NewBuilding(Game::BuildingRow(0));
    double price = Plain(fresh.m_cost), income = Plain(fresh.coin);
    for (int level = 1; level < building.m_level; ++level) price *= 1.2, income *= 1.1;
    EXPECT_NEAR(Plain(building.m_cost) / price, 1, 1e-4);
    EXPECT_GE(Plain(building.coin), income * (1 - 1e-4));
    EXPECT_GT(Plain(Saved().SecCoin), 0);

    Tap(Hud("SaveMended"));
    Tap(Hud("Bottom/Scenes"));
    Wait(0.5);
    const double before = Plain(Saved().Coin);
    Tap(Hud("SceneWindow/BG/ScrollView/Viewport/Content/#0/unlock/worker/button"));
    EXPECT_EQ(Saved().LScenes[0].m_level, building.m_level);
    // A cycle or two of income at most beside the price paid, and far from the million that the damaged price would
    // have paid.
    EXPECT_NEAR(Plain(Saved().Coin), before - price, income * 2);
}

}  // namespace
}  // namespace Playtest
