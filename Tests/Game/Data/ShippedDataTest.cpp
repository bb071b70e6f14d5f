// The shipped tables, configuration and default saves hold what the game's code and each other expect.
#include <gmock/gmock.h>

#include "Game/Data/CardsData.h"
#include "Game/Data/ConfigData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Data/Limits.h"
#include "Game/Data/Rows.h"
#include "Game/Managers/LangManager.h"
#include "Game/PackageTest.h"

namespace Game {
namespace {

using testing::SizeIs;

// LangManager is initialised after Launch, since ExpectTexts reads its texts through it.
class ShippedDataTest : public PackageTest {
protected:
    void SetUp() override {
        Launch();
        LangManager::Inst().Init();
    }

    // An empty string counts as a missing text. EXPECT lets the loop go on, so one run reports
    // every key without a text.
    static void ExpectTexts(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) EXPECT_NE(LangManager::Inst().GetText(key), "") << "no text for " << key;
    }

    // Both building tables have these columns, so one template serves them. The ASSERT on the size
    // ends only this function, which keeps rows[index] within bounds, and the calling test goes
    // on.
    template <class Row>
    static void ExpectBuildings() {
        const auto rows = Data::Select<Row>("Id < 15");
        ASSERT_THAT(rows, SizeIs(kBuildingCount));
        for (int index = 0; index < kBuildingCount; ++index) {
            const Row& row = rows[index];
            EXPECT_EQ(row.Id, index + 1);
            // Integer division splits the buildings into blocks: index kBuildingsPerIsland - 1 is
            // the last of island 1, and index kBuildingsPerIsland is the first of island 2.
            EXPECT_EQ(row.IslandId, index / kBuildingsPerIsland + 1);
            EXPECT_GT(row.Time, 0);
            ExpectTexts({row.Name, row.Wname});
            // Prices are compared level first, which is only right for normalised numbers.
            for (const auto& column : {row.Coin, row.Scost, row.Bcost, row.Wcost, row.Hreward}) {
                EXPECT_EQ(CoinType::FromColumn(column), CoinType::FromColumn(column).Normalised()) << row.Name;
            }
        }
    }
};

TEST_F(ShippedDataTest, EveryBuildingPersonAndEggHasItsRowAndTexts) {
    ExpectBuildings<Data::Fscenes>();
    ExpectBuildings<Data::Scenes>();
    for (int id = 1; id <= kLastTinyManId; ++id) {
        const Data::Tinyman man = Data::FindRow<Data::Tinyman>(id).value();
        EXPECT_TRUE(man.Type >= 1 && man.Type <= kFamilyCount) << id;
        ExpectTexts({man.Name, man.Des});
    }
    for (int id = kEggsPerIsland + 1; id <= 2 * kEggsPerIsland; ++id) {
        const Data::Insect egg = Data::FindRow<Data::Insect>(id).value();
        EXPECT_TRUE(egg.Skin >= 1 && egg.Skin <= kInsectSkinCount) << id;
        // Bone counts from 1, so Bone 1 names entry 0 of the insect list, and at() throws for a
        // Bone outside the list.
        ExpectTexts({"Pna" + std::to_string(id), ConfigData::Instance().insect.at(static_cast<int>(egg.Bone) - 1)});
    }
    EXPECT_TRUE(Data::FindRow<Data::Pettools>(0));
    EXPECT_THAT(Data::Select<Data::Card>("Id > {0}", 0), SizeIs(kPostcardsPerIsland));
}

TEST_F(ShippedDataTest, TheQuestsFormOneChainThatCanBeFinished) {
    // The chain begins at the quest the save data holds after the launch, and id grows by one per
    // row. If that quest is 1, rows 1, 2, 4 fail at the third, where 3 is expected.
    int id = DataAsset::Instance().Quest.id;
    const auto quests = Data::Select<Data::Quest>("Id > {0}", 0);
    // An empty table would otherwise pass, since the loop would check nothing.
    ASSERT_FALSE(quests.empty());
    for (const Data::Quest& quest : quests) {
        EXPECT_EQ(quest.Id, id++);
        // Two truths are compared: the first quest must be of kind kFirstBuilding, and no later
        // one may be. The loop variable is a reference, so its address tells which element it is.
        EXPECT_EQ(quest.Type == static_cast<int>(QuestKind::kFirstBuilding), &quest == &quests.front());
        EXPECT_LE(quest.Type, static_cast<int>(QuestKind::kCommission));
        EXPECT_GE(quest.Target, 1);
        ExpectTexts({quest.Description});
    }
}

TEST_F(ShippedDataTest, TheConfigurationAndTheDefaultsCoverEveryIndex) {
    const ConfigData& config = ConfigData::Instance();
    EXPECT_THAT(config.boardlist, SizeIs(kBillboardStageCount));
    EXPECT_THAT(config.Achievelist, SizeIs(kAchievementCount));
    for (const auto& achievement : config.Achievelist) {
        EXPECT_THAT(achievement.num, SizeIs(achievement.reward.size()));
        ExpectTexts({achievement.des});
    }
    EXPECT_THAT(config.plist, SizeIs(testing::Ge(7 + kBuildingsPerIsland)));
    EXPECT_THAT(config.landpoint, SizeIs(8));
    EXPECT_THAT(config.Adjust_Scene_Unlock, SizeIs(kBuildingCount));
    EXPECT_THAT(config.Adjust_Scene_Update, SizeIs(kBuildingCount));
    EXPECT_THAT(config.Adjust_Insect_Unlock, SizeIs(7));
    EXPECT_THAT(config.Adjust_Insect_Update, SizeIs(7));
    for (const auto& tokens : {config.Adjust_Man, config.Adjust_Mission, config.Adjust_Quest}) {
        // Each listed key must lead to six entries, while key 0 must be absent and give a null
        // pointer.
        for (const int key : tokens.m_keys) EXPECT_THAT(*tokens.Find(key), SizeIs(6));
        EXPECT_EQ(tokens.Find(0), nullptr);
    }

    ExpectTexts(config.words);
    ExpectTexts({DataAsset::Instance().LInsect.at(0).name});
    for (const auto& island : DataAsset::Instance().IslandList) ExpectTexts({island.name, island.des});
    for (const auto& ship : CardsData::Instance().shiplist) ExpectTexts({ship.name, ship.des});
}

}  // namespace
}  // namespace Game
