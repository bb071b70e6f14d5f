/*
 * Plays the quest and achievement panels through the HUD: a save is prepared, progress is made by
 * tapping or by reporting events to GameManager, and then texts, dots and saved diamonds are
 * compared. StartWith has to come first, since the game's singletons can be read only while it
 * runs. Two of the tests restart as well, to see that progress survives in the saves.
 */
#include "Game/Data/Rows.h"
#include "Play/HudPlayTest.h"

namespace Playtest {
namespace {

using namespace Game;

class ProgressTest : public HudPlayTest {
protected:
    const std::string kQuests = Hud("Top/functions/quest");
    const std::string kClaimQuest = Hud("QuestWindow/BG/Button");
    const std::string kQuestCount = Hud("QuestWindow/BG/progress/num");
    const std::string kAchievements = Hud("Top/functions/achievement");

    static std::string Row(int id, const std::string& path) {
        return Hud("AchiveWindow/BG/ScrollView/Viewport/Content/#" + std::to_string(id) + "/" + path);
    }
};

TEST_F(ProgressTest, UpgradesEarnAnAchievementAndCompleteAQuest) {
    StartWith([](DataAsset& game) {
        // Two upgrades short of the stage at 10, just as the quest is two short of its 5, so both
        // dots must light on the second tap.
        game.Achievement(AchievementKind::kWorkerUpgrade).number = 8;
        game.Quest = {.id = 2, .number = 3};
    });
    for (int upgrade = 1; upgrade <= 3; ++upgrade) {
        Tap(Hud("Bottom/Upgrade/button"));
        EXPECT_EQ(Active(kQuests + "/tip"), upgrade >= 2);
        EXPECT_EQ(Active(kAchievements + "/tip"), upgrade >= 2);
    }
    // The third upgrade went past both targets, yet the panels stop at 5/5 and 10/10.
    EXPECT_EQ(Text(kQuestCount), "5/5");

    Open(kAchievements);
    EXPECT_EQ(Text(Row(0, "progress/num")), "10/10");
    Tap(Row(0, "Button"));
    EXPECT_EQ(Saved().Diamond, 505);
    EXPECT_EQ(Text(Row(0, "des")), "Upgrade workers x50");
    // A claim does not use up the count: all 11 upgrades go towards the next stage at 50.
    EXPECT_FLOAT_EQ(Fill(Row(0, "progress/bar")), 11.0f / 50);
    EXPECT_FALSE(Interactable(Row(0, "Button")));
    EXPECT_FALSE(Active(kAchievements + "/tip"));

    Restart();
    EXPECT_TRUE(Active(kQuests + "/tip"));
    EXPECT_EQ(Text(Hud("Top/BG/diamond/Text")), "505");
}

// The panel has not been opened yet, and the HUD may have been replaced by a change of language.
TEST_F(ProgressTest, TheAchievementsDotShowsFromTheStartWhileAStageCanBeClaimed) {
    for (const bool waiting : {true, false}) {
        SCOPED_TRACE(waiting);
        StartWith([&](DataAsset& game) {
            // Cleared so that no other achievement can light the dot.
            for (DataAsset::Achieve& achievement : game.AchieveLevel) achievement.number = 0;
            if (waiting) game.Achievement(AchievementKind::kTrip).number = 1000;
        });
        EXPECT_EQ(Active(kAchievements + "/tip"), waiting);
        ChangeLanguage(Language::kKorean);
        EXPECT_EQ(Active(kAchievements + "/tip"), waiting);
    }
}

TEST_F(ProgressTest, AnAchievementPaysEachOfItsStagesOnce) {
    // Far past the last target of 15, so five claims can follow each other without another trip.
    StartWith([](DataAsset& game) { game.Achievement(AchievementKind::kTrip).number = 1000; });
    Open(kAchievements);
    Reach(Row(7, "Button"));
    for (int stage = 0; stage < 5; ++stage) TapWhenReady(Row(7, "Button"), 2);
    EXPECT_EQ(Saved().Diamond, 500 + 10 + 20 + 30 + 50 + 80);

    GameManager::Inst().UpdateAchievement(AchievementKind::kTrip);
    EXPECT_FALSE(Interactable(Row(7, "Button")));
    EXPECT_EQ(Text(Row(7, "progress/num")), "15/15");
    EXPECT_FALSE(Active(kAchievements + "/tip"));
}

TEST_F(ProgressTest, TheQuestChainPaysTenDiamondsAQuestToItsEnd) {
    StartWith([](DataAsset& game) {
        game.Quest = {.id = 1};
        game.LScenes[0].m_level = 7;
        game.LToyman.clear();
    });
    Open(kQuests);
    int claimed = 0;
    while (const auto quest = Data::FindRow<Data::Quest>(claimed + 1)) {
        const auto kind = static_cast<QuestKind>(static_cast<int>(quest->Type));
        const auto target = static_cast<int>(quest->Target);
        // The first scene is already at level 7, so this kind starts there: a target of 10 would
        // show 7/10, and a target of 5 would show 5/5 and skip the counting below.
        const int start = kind == QuestKind::kFirstWorkerUpgrade ? std::min(7, target) : 0;
        // An event of another kind must leave the count alone.
        GameManager::Inst().UpdateQuest(kind == QuestKind::kRecruit ? QuestKind::kHeartTap : QuestKind::kRecruit);
        ASSERT_EQ(Text(kQuestCount), std::to_string(start) + "/" + std::to_string(target));

        for (int count = start; count < target; ++count) {
            ASSERT_FALSE(Interactable(kClaimQuest));
            GameManager::Inst().UpdateQuest(kind);
        }
        ASSERT_TRUE(Active(kQuests + "/tip"));
        Tap(kClaimQuest);
        ++claimed;
    }
    EXPECT_GT(claimed, 20);
    EXPECT_EQ(Saved().Diamond, 500 + 10 * claimed);
    EXPECT_FALSE(Interactable(kClaimQuest));
    EXPECT_FALSE(Active(kQuests + "/tip"));

    Restart();
    Open(kQuests);
    // Progress reported after the end of the chain must not make anything claimable again.
    GameManager::Inst().UpdateQuest(QuestKind::kFirstBuilding);
    EXPECT_FALSE(Interactable(kClaimQuest));
    Shot("quests-done");
}

}  // namespace
}  // namespace Playtest
