// Rewards that change both save files, on a disk that takes the first file and not the second: however often the game
// is killed and started again, each is paid once or not at all, together with what it uses up.
#include <gmock/gmock.h>

#include "Engine/Core/Files.h"
#include "Play/RewardsFixture.h"

namespace Playtest {
namespace {

using namespace Game;

class SaveFaultTest : public RewardsFixture {
protected:
    // The fault is set for the whole process and not for one game, so it is taken away even when a
    // test stops halfway. Otherwise the next test's saves would fail too.
    ~SaveFaultTest() override { Engine::Files::SetFault({}); }

    // The notice stands in the column, or has slid out of sight.
    bool Told() { return Active(kHud + "Top/unsaved") && Find(kHud + "Top/unsaved").LocalPosition().x < kOutOfSight; }
    static constexpr float kOutOfSight = 400;

    // Lets the cards file be written and fails it at the rename with a full disk. For any other
    // step or path the function returns 0, which lets it go through, so the first file reaches the
    // disk.
    static void FailTheSecondFile() {
        Engine::Files::SetFault([](Engine::Files::Step step, const std::string& path) {
            return step == Engine::Files::Step::kRename && path.ends_with(CardsData::kFileName) ? ENOSPC : 0;
        });
    }
};

TEST_F(SaveFaultTest, ARewardWhoseSecondFileFailsIsPaidOnceOrNotAtAll) {
    const std::string bank = "World/insect_island(Clone)/piggy/Canvas/Button";
    // One way to earn something. The take step plays it through the interface; paid and usedUp
    // read the game's current data, so after a kill they tell what was loaded from disk.
    struct Case {
        const char* name;
        std::function<void()> take;
        std::function<bool()> paid, usedUp;
    };
    const std::vector<Case> cases{
        {"a free coin voucher",
         [this] {
             OpenItems();
             Press(kItems + "vouchers/g1");
             Press(kStore + "TicketWindow/BG/confirm");
         },
         [] { return Plain(Save().Coin) > 0; }, [] { return Cards().goldtoken == 0; }},
        {"the starter package",
         [this] {
             OpenStore();
             Press(kPackages + "package1");
             Press(kStore + "PackageWindow/BG/buy");
             Tap("Native/Pay/confirm");
             Wait(0.5);
         },
         [] { return Save().Diamond > kDiamonds; }, [] { return Cards().ispaid.at(PaidSlot::kPackage1); }},
        {"the piggy bank",
         [this, bank] {
             ReachAndTap(bank);
             Wait(0.5);
             Tap("UIRoot/Bottom/PiggyWindow(Clone)/BG/Get");
             Wait(0.5);
         },
         [] { return Plain(Save().Coin) > 0; }, [] { return Cards().Piggydata.Current == 0; }},
    };
    for (const Case& reward : cases) {
        SCOPED_TRACE(reward.name);
        // The cases begin alike.
        EditSaves([](DataAsset& game, CardsData& cards) {
            // Starts from no coins and a known number of diamonds, so that any more than that
            // proves a payment.
            game.Coin = {};
            game.Diamond = kDiamonds;
            cards.ispaid.at(PaidSlot::kPackage1) = false;
            cards.goldtoken = 1;
            cards.Piggydata = {.Level = 1, .Max = 20, .Current = 20, .gold = {5, 2}};
        });
        Start();
        FailTheSecondFile();
        // Each kill has to bring back the state before the reward, which is why the same steps can
        // be played three times in a row.
        for (int start = 0; start < 3; ++start) {
            reward.take();
            // In the running game the reward counts at once, even though it cannot be saved.
            EXPECT_TRUE(reward.paid() && reward.usedUp());
            // Losing the focus for no time at all makes the game try to save, and that runs into
            // the fault.
            Away(0);
            Wait(1);
            EXPECT_TRUE(Told()) << "the player is told";
            Kill();
            // The first file reached the disk with the payment in it, yet neither half may count
            // after loading, or the player would keep both the reward and the voucher.
            EXPECT_FALSE(reward.paid() || reward.usedUp()) << "start " << start;
        }
        Engine::Files::SetFault({});
        // With the disk working again the same reward is taken a last time, and the amounts noted
        // here must be the ones that come back after the kill.
        reward.take();
        const double coins = Plain(Save().Coin);
        const int diamonds = Save().Diamond;
        Wait(2);
        EXPECT_FALSE(Told());
        Kill();
        EXPECT_TRUE(reward.paid() && reward.usedUp());
        EXPECT_NEAR(Plain(Save().Coin), coins, 0.1);
        EXPECT_EQ(Save().Diamond, diamonds);
        // The failed saves may log errors, but no other kind is accepted. An empty list would pass
        // as well.
        EXPECT_THAT(GetDriver().Errors(), testing::Each(testing::HasSubstr("not saved")));
    }
}

}  // namespace
}  // namespace Playtest
