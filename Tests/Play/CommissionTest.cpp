// The commission window, reached by tapping a person.
#include <gmock/gmock.h>

#include "Game/Managers/GameManager.h"
#include "Game/World/Shared/WorldParts.h"
#include "Play/PlayTest.h"
#include "Play/ReadySaves.h"
#include "Play/Tutorial.h"

namespace Playtest {
namespace {

using namespace Game;
using testing::IsEmpty;

const std::string kPerson = "World/Man/#0/bubble/controller";
const std::string kRequest = kPerson + "/Button/request";
const std::string kWindow = "UIRoot/Bottom/TinyManWindow(Clone)";
const std::string kGive = kWindow + "/BG/misson/bt", kClose = kWindow + "/BG/close";

// Works on the first person, whose record is LToyman[0] and whose bubble carries the request
// button.
class CommissionTest : public PlayTest {
protected:
    static DataAsset& Saved() { return DataAsset::Instance(); }

    // Waits for a request that is in sight.
    void OpenRequest() {
        // The long limit is there because requests come in their own time; the tap follows as soon
        // as one can be tapped.
        TapWhenReady(kRequest, 3600);
        Wait(0.5);
    }
    void ExpectTextsToFit() { EXPECT_EQ(FaultyTexts(), std::vector<std::string>{}); }
};

TEST_F(CommissionTest, ADeliveryPaysByTheFriendshipsLevel) {
    // Five points make a level, so the text shows exp modulo 5: 4 becomes 5 and reads "0 / 5", 11
    // becomes 12 and reads "2 / 5". At 15 the points stop, and a delivery brings 25 energy but no
    // raise, hence the factors of 1. Energy stops at 200, as the third case shows.
    const struct {
        int exp;
        float energy;
        int asked, expAfter;
        const char *points, *energyAfter, *gain;
        float income, heartTap;
    } cases[] = {{4, 12.5f, 20, 5, "0 / 5", "27.5", "15", 1.05f, 1.1f},
                 {5, 50, 50, 6, "1 / 5", "65", "15", 1.05f, 1.1f},
                 {11, 190, 100, 12, "2 / 5", "200", "0", 1.05f, 1.1f},
                 {15, 50, 180, 15, "0 / 5", "75", "25", 1, 1}};
    int language = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        EditSaves([&](DataAsset& game, CardsData& cards) {
            AfterTutorial(game, cards);
            // Counts from 1 to 4 along with the four cases, so the text checks cover a different
            // language each time.
            game.setdata.language = static_cast<Language>(++language);
            game.LToyman[0].exp = c.exp;
            game.LToyman[0].energy = c.energy;
            // Item 3 is stocked with exactly what is asked, so the zero checked after the delivery
            // shows that the whole price was taken.
            game.CollectItem = {0, 0, 0, c.asked, 0, c.asked, c.asked, 1, 0, 0, 0, 0};
        });
        Start();
        OpenRequest();
        ExpectTextsToFit();
        // A full copy, since Saved returns a reference and would show the values after the
        // delivery.
        const DataAsset before = Saved();
        Tap(kGive);

        EXPECT_EQ(Saved().CollectItem[3], 0);
        EXPECT_EQ(Saved().LToyman[0].exp, c.expAfter);
        EXPECT_FLOAT_EQ(Saved().LToyman[0].gold, before.LToyman[0].gold + (c.income - 1));
        // Comparing the numbers alone works because a raise of 5 or 10 percent here does not carry
        // into the next level.
        EXPECT_FLOAT_EQ(Saved().LScenes[0].coin.number, before.LScenes[0].coin.number * c.income);
        EXPECT_FLOAT_EQ(Saved().eHeart.number, before.eHeart.number * c.heartTap);
        // The hearts paid are five taps at the already raised value, so the raise comes before the
        // payment.
        EXPECT_FLOAT_EQ(Saved().Heart.number, before.Heart.number + 5 * Saved().eHeart.number);
        EXPECT_EQ(Saved().MissonCount, before.MissonCount + 1);
        EXPECT_EQ(Saved().Achievement(AchievementKind::kCommission).number, Saved().MissonCount);
        EXPECT_EQ(Text(kWindow + "/BG/progress/num"), c.points);
        EXPECT_EQ(Text(kWindow + "/BG/rate2"), c.energyAfter);
        EXPECT_EQ(Text(kWindow + "/BG/complete/update3/Text"), c.gain);
        EXPECT_FALSE(Active(kGive) || Active(kRequest));
        Wait(0.5);
        ExpectTextsToFit();
    }
}

TEST_F(CommissionTest, NothingIsGivenWithoutARequestOrWithTooFewItems) {
    for (int language = 1; language <= 4; ++language) {
        EditSaves([&](DataAsset& game, CardsData& cards) {
            AfterTutorial(game, cards);
            game.setdata.language = static_cast<Language>(language);
            // One short of the 20 asked at this level.
            game.CollectItem[0] = 19;
        });
        Start();
        // Taps the bubble before a request shows, which opens the same window with an idle text
        // and nothing to give.
        TapWhenReady(kPerson + "/Button", 600);
        Wait(0.5);
        EXPECT_NE(Text(kWindow + "/BG/unmisson/des"), "");
        EXPECT_FALSE(Active(kGive));
        ExpectTextsToFit();
        Tap(kClose);

        OpenRequest();
        EXPECT_EQ(Text(kWindow + "/BG/misson/tag"), "19/20");
        EXPECT_TRUE(Active(kWindow + "/BG/misson/tip"));
        EXPECT_FALSE(Interactable(kGive));
        ExpectTextsToFit();
        Tap(kClose);
        // Closing the window without giving keeps the request open.
        EXPECT_TRUE(Active(kRequest));
    }
}

TEST_F(CommissionTest, TheFirstCollectibleLeadsThroughTheFirstCommission) {
    EditSaves([](DataAsset& game, CardsData& cards) {
        AfterTutorial(game, cards);
        // Puts the save back before the first commission: guide not begun, no ladybird, nothing
        // collected, and a collectible due at once.
        game.TinyManGuide = 0;
        game.LadyBird = false;
        game.Achievement(AchievementKind::kCollectible).number = 0;
        game.LScenes[0].collecttime = 0;
    });
    Start();
    const std::string item = "World/Scenes/#0/collect/item1";
    WaitUntil(
        "a collectible appears", [&] { return Active(item); }, 300);
    ReachAndTap(item);
    TapWhenReady(kRequest, 5);
    EXPECT_FALSE(Active(kPerson + "/hint"));
    Wait(0.5);
    // The guide locks both buttons until its two pages have been tapped through in order; the
    // second tap is what sets TinyManGuide to 1.
    EXPECT_FALSE(CanTap(kClose) || CanTap(kGive));
    EXPECT_THAT(TextsUnderHands(), IsEmpty());
    Tap(kWindow + "/guid1/Button");
    EXPECT_THAT(TextsUnderHands(), IsEmpty());
    Tap(kWindow + "/guid2/Button");
    EXPECT_EQ(Saved().TinyManGuide, 1);
    EXPECT_TRUE(Active(kWindow + "/BG/misson/click"));
    EXPECT_THAT(TextsUnderHands(), IsEmpty());
    const int stock = Saved().CollectItem[0];
    Tap(kGive);
    // The first commission takes a single item, unlike the 20 of an ordinary first-level request.
    EXPECT_EQ(Saved().CollectItem[0], stock - 1);
    Tap(kClose);
    // Checked after closing the window, with LadyBird set to false at the start so that its
    // appearance comes from this commission.
    EXPECT_TRUE(WorldRoot().Child(WorldPart::kLadybird).Active());

    WaitUntil(
        "his bubbles go on", [&] { return Active(kPerson + "/Button/heart"); }, 70);
}

}  // namespace
}  // namespace Playtest
