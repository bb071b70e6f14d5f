// The people on their islands: how they live, their parties and their bubbles.
#include <fmt/core.h>

#include <cmath>
#include <set>

#include "Engine/AI/Blackboard.h"
#include "Engine/Animation/Skeleton.h"
#include "Game/Data/Limits.h"
#include "Game/Managers/GameManager.h"
#include "Game/World/GridInit.h"
#include "Game/World/People/ManController.h"
#include "Game/World/People/TinyManAI.h"
#include "Game/World/Unlocks/Stages.h"
#include "Play/PlayTest.h"
#include "Play/ReadySaves.h"

namespace Playtest {
namespace {

using namespace Game;
using Engine::Cell;
using Engine::Vec2;
using State = TinyManAI::ManState;

// The tests take this node being active as the sign that a party is on.
const std::string kParty = "World/Island/Grid/party";

class PeopleTest : public PlayTest {
protected:
    static DataAsset& Saved() { return DataAsset::Instance(); }
    static GridInit& Grid(int island) { return TinyManAI::GridOf(island).Get<GridInit>(); }
    static std::string Part(int person, const char* part) {
        return fmt::format("World/Man/#{}/bubble/controller/{}", person, part);
    }
    TinyManAI& Person(int index) { return Find("World/Man").Child(index).Get<TinyManAI>(); }

    // Between cells of open ground, or on the bridge.
    static bool IsOnFirmGround(Vec2 feet) {
        for (const int island : {1, 2}) {
            const Vec2 origin = Grid(island).GetWoldPoint({0, 0}).XY();
            // Changes a world position into grid units. The width of one cell along x serves for
            // both axes, so cells count as square. At (3.4, 7) the corners to look at are x 3 and
            // 4, with y 7 both times.
            const Vec2 at = (feet - origin) / (Grid(island).GetWoldPoint({1, 0}).x - origin.x);
            for (const float x : {std::floor(at.x), std::ceil(at.x)}) {
                for (const float y : {std::floor(at.y), std::ceil(at.y)}) {
                    // A point at the rim can round to -1 or to the grid's width, so such corners
                    // are dropped before they are used to look up a cell. One corner with a value
                    // other than 0 is enough.
                    if (x < 0 || y < 0 || x >= kGridWidth || y >= kGridHeight) continue;
                    if (Grid(island).GetP({static_cast<int>(x), static_cast<int>(y)}) != 0) return true;
                }
            }
        }
        // For a point on the straight line between the two landings, the distances to both ends
        // add up to the length of the line; off the line the sum grows. The slack of 0.5 therefore
        // admits a narrow ellipse around the bridge.
        const Vec2 near = Grid(1).GetWoldPoint({2, 19}).XY(), far = Grid(2).GetWoldPoint({53, 4}).XY();
        return Length(feet - near) + Length(feet - far) < Length(near - far) + 0.5f;
    }

    // The set keeps one of each pair, so a repeated cell leaves it smaller than the list.
    static bool ListsACellTwice(const std::vector<Cell>& cells) {
        std::set<std::pair<int, int>> different;
        for (const Cell cell : cells) different.emplace(cell.x, cell.y);
        return different.size() != cells.size();
    }
};

TEST_F(PeopleTest, FiftyPeopleStayLivelyForTwoHours) {
    constexpr int kPeople = 50, kTraveller = 7, kSeconds = 2 * 3600;
    EditSaves([](DataAsset& game, CardsData&) { game.RewardIndex = UnlockStage::kScenery; });
    // This short start serves only to count the free targets. The EditSaves after it quits the
    // game again, which is why a second Start is allowed.
    Start(0.1);
    const size_t targets = Grid(1).FreeTargets().size() + Grid(2).FreeTargets().size();  // with nobody on the islands
    EditSaves([](DataAsset& game, CardsData& cards) {
        LateGame(game, cards);
        // Puts person 7 on the ship's trip, so that this one node begins inactive, as the
        // assertion after the start confirms.
        game.shipdata = {.state = TripState::kBack, .manid = kTraveller};
    });
    Start();
    ASSERT_FALSE(Person(kTraveller).GetNode().Active());
    // The measure for the end of the test: once a party is over, just as many stands must be free
    // again.
    const size_t stands = Grid(1).FreeStands().size();
    ASSERT_GE(stands, 15u);

    // What one person did during the two hours. It is filled once per second, so a state that
    // comes and goes between two samples is not seen.
    struct Diary {
        Vec2 place;
        int movedAt = 0;
        std::set<int> islands;
        std::set<State> states;
    };
    std::vector<Diary> diaries(kPeople);
    std::set<std::string> animations;
    int parties = 0;
    bool partying = false;
    for (int second = 0; second < kSeconds; ++second) {
        Wait(1);
        if (second == kSeconds / 2) Person(kTraveller).GetNode().SetActive(true);
        int guests = 0;
        for (int i = 0; i < kPeople; ++i) {
            const TinyManAI& person = Person(i);
            Diary& diary = diaries[i];
            const Vec2 place = person.GetNode().Position().XY();
            // The exchange stores the new place and compares it with the old one, so any change of
            // position restarts the count. Someone who last moved at second 100 and is still there
            // at second 700 fails the next check.
            if (std::exchange(diary.place, place) != place) diary.movedAt = second;
            ASSERT_LT(second - diary.movedAt, 600) << i << " is stuck in state " << static_cast<int>(person.State());
            ASSERT_TRUE(IsOnFirmGround(place)) << i << " is at " << place.x << ", " << place.y;
            diary.islands.insert(person.Island());
            diary.states.insert(person.State());
            animations.emplace(person.GetNode().FindBelow<Engine::Skeleton>()->AnimationName());
            guests += person.State() == State::party;
        }
        ASSERT_LE(guests, 15);
        // Counts beginnings, not seconds: the exchange returns what held a second ago, while
        // partying already has the new value when it is read on the right. The lower limit of five
        // guests is checked only at that moment, the upper one of 15 in every second.
        if (!std::exchange(partying, Active(kParty)) && partying) {
            ++parties;
            EXPECT_GE(guests, 5);
        }
    }

    // Integer division: 7200 / 218 gives 33 parties at the least.
    EXPECT_GE(parties, kSeconds / (179 + 39));
    for (const Diary& diary : diaries) {
        EXPECT_EQ(diary.islands.size(), 2u);
        for (const State state : {State::idle, State::walk, State::inscenes, State::playing}) {
            EXPECT_TRUE(diary.states.contains(state)) << static_cast<int>(state);
        }
    }
    // The names were gathered from everybody into one set, so a pose passes when a single person
    // was seen in it once. The states above, in contrast, are asked of each person.
    for (const char* pose : {"scene01", "scene02", "scene03", "scene04", "scene08", "scene09", "scene010", "scene011",
                             "sleep", "dance05", "music05", "special01", "special04", "back_run", "face_walk"}) {
        EXPECT_TRUE(animations.contains(pose)) << pose;
    }

    // Each person holds one cell at most, and one cell of each grid is never given back.
    WaitUntil(
        "a party ends", [&] { return std::exchange(partying, Active(kParty)) && !partying; }, 240);
    // The wait above ends when a party that was on has gone. Five more seconds pass before the
    // pools are counted, since a stand that is still held would be missing from the list.
    Wait(5);
    EXPECT_EQ(Grid(1).FreeStands().size(), stands);
    // Allows for 50 people with one cell each and one cell for each of the two grids. Had 400
    // targets been free at first, 348 would pass and 347 would fail.
    EXPECT_GE(Grid(1).FreeTargets().size() + Grid(2).FreeTargets().size() + kPeople + 2, targets);
    EXPECT_FALSE(ListsACellTwice(Grid(1).FreeTargets()) || ListsACellTwice(Grid(2).FreeTargets()));
}

TEST_F(PeopleTest, ThePoolsHandOutTheBandsStandsFirstAndNeverRunDry) {
    Start(0.1);
    GridInit& grid = Grid(1);
    EXPECT_EQ(grid.GetActivePoint(false), (Cell{23, 12}));
    // The order is part of the check: each call has to give the next cell of this list.
    for (const Cell stand : {Cell{24, 11}, Cell{25, 12}, Cell{23, 10}, Cell{25, 10}}) {
        EXPECT_EQ(grid.GetActivePoint(true), stand);
    }

    while (!grid.FreeTargets().empty()) grid.GetOrginPoint();
    // The pool is empty by now, yet the call must still give a cell that can be walked on.
    const Cell open = grid.GetOrginPoint();
    EXPECT_TRUE(grid.GetGridwalkable(open));
    // None of these may get into the free list. The first two are the bridge's landings, and the
    // last is a stand handed out above.
    for (const Cell barred : {Cell{2, 19}, Cell{53, 4}, Cell{31, 13}, Cell{24, 11}}) grid.GetTargePoint(barred);
    EXPECT_TRUE(grid.FreeTargets().empty());
    grid.ReturnTargePoint(open);
    // Giving back the same cell again must change nothing. Listed twice, it could be handed to two
    // people at once.
    grid.ReturnTargePoint(open);
    EXPECT_EQ(grid.FreeTargets(), std::vector{open});
}

TEST_F(PeopleTest, APartyNeedsFivePeopleAndItsPinataPaysHearts) {
    EditSaves([](DataAsset& game, CardsData& cards) {
        AfterTutorial(game, cards);
        AddPeople(game, 4);
    });
    Start();
    // 420 seconds are more than twice the 202 allowed below for a party to begin, so its absence
    // here is not a matter of waiting too briefly.
    for (int second = 0; second < 420; second += 5) {
        Wait(5);
        ASSERT_FALSE(Active(kParty));
    }

    EditSaves([](DataAsset& game, CardsData&) { AddPeople(game, 5); });
    Start();
    WaitUntil(
        "the party begins", [&] { return Active(kParty); }, 202);
    Wait(1.2);
    Calls();
    const float before = Saved().Heart.number;
    const int hearts = Find(kParty + "/hearts").ChildCount();
    Tap(kParty + "/hearts/Button");
    EXPECT_EQ(Find(kParty + "/hearts").ChildCount(), hearts + 1);
    // Accepts 0.3 to 0.7 of the worth of a heart: with eHeart at 10, a tap must pay from 3 to 7.
    EXPECT_NEAR(Saved().Heart.number - before, 0.5 * Saved().eHeart.number, 0.2 * Saved().eHeart.number);
    EXPECT_EQ(Calls("LogEvent").size(), 1u);
    Wait(18);
    EXPECT_FALSE(Active(kParty));
    EXPECT_EQ(Find(kParty + "/hearts").ChildCount(), 1);
}

TEST_F(PeopleTest, AHeartIsPaidOnceTappedOrNotAndARequestRunsOut) {
    EditSaves(AfterTutorial);
    Start();
    const std::string heart = Part(0, "Button/heart"), request = Part(0, "Button/request");
    const auto waitFor = [&](const std::string& bubble) {
        WaitUntil(
            bubble, [&] { return Active(bubble); }, 240);
    };
    const float start = Saved().Heart.number, worth = Saved().eHeart.number;
    waitFor(heart);
    // These two waits bracket the life of an untapped heart: 7.5 seconds after it was seen nothing
    // has been paid, and by 8.5 it has gone and paid its full worth.
    Wait(7.5);
    EXPECT_EQ(Saved().Heart.number, start);
    Wait(1);
    EXPECT_FALSE(Active(heart));
    EXPECT_EQ(Saved().Heart.number, start + worth);

    waitFor(request);
    // The same bracket for a request, which must still show after 29 seconds and be gone by 30.5.
    Wait(29);
    EXPECT_TRUE(Active(request));
    Wait(1.5);
    EXPECT_FALSE(Active(request));

    TapWhenReady(heart, 1800);
    // Read after the tap, so the payment is already in it. The 20 seconds that follow are well
    // beyond the 8.5 in which an untapped heart pays by itself, so a second payment for the same
    // heart would show.
    const float tapped = Saved().Heart.number;
    EXPECT_FALSE(Active(heart));
    EXPECT_EQ(Text(Part(0, "reward")), "10.00");
    Wait(20);
    EXPECT_EQ(Saved().Heart.number, tapped);
}

TEST_F(PeopleTest, NobodyCrossesWhoCannotGetToTheBridge) {
    EditSaves([](DataAsset& game, CardsData& cards) {
        MiddleGame(game, cards);
        game.RewardIndex = UnlockStage::kScenery;
    });
    Start(0.1);
    std::vector<int> islands;
    for (int i = 0; i < GameManager::GetTotalMan(); ++i) islands.push_back(Person(i).Island());
    for (int second = 0; second < 600; ++second) {
        // As if a crowd stood around both landings.
        for (const auto& [island, landing] : {std::pair{1, Cell{2, 19}}, std::pair{2, Cell{53, 4}}}) {
            for (const int x : {-1, 0, 1}) {
                // Passes true for the landing itself and false for the eight cells around it. This
                // is done again before each second of the game, so whatever the people change in
                // these cells lasts a second at most.
                for (const int y : {-1, 0, 1}) Grid(island).UpdateGrid({landing.x + x, landing.y + y}, !x && !y);
            }
        }
        Wait(1);
        for (int i = 0; i < std::ssize(islands); ++i) ASSERT_EQ(Person(i).Island(), islands[i]) << i;
    }
}

TEST_F(PeopleTest, AnIslandThatRisesDuringAPartyLeavesTheHeadCountAtNobody) {
    EditSaves(MiddleGame);
    Start();
    const auto guests = [] { return GridInit::SharedBlackboard().Get<int>(GridInit::kPartyCount); };
    WaitUntil(
        "the party begins", [&] { return Active(kParty); }, 202);
    // Without guests at this point, the zero at the end would prove nothing.
    ASSERT_GT(guests(), 0);
    Stages::RaiseSecondIsland();
    Wait(25);
    EXPECT_EQ(guests(), 0);
}

TEST_F(PeopleTest, AHeartIsNotLostToALateDeliveryOrToTheGuidedRequest) {
    EditSaves(AfterTutorial);
    Start();
    const std::string heart = Part(0, "Button/heart"), request = Part(0, "Button/request");
    WaitUntil(
        "a heart shows", [&] { return Active(heart); }, 240);
    // The balance after exactly one payment. The last check compares with it, so a heart that is
    // lost and one that is paid twice both fail.
    const float paid = Saved().Heart.number + Saved().eHeart.number;
    GameManager::Inst().TinyManMissonComplete(0);
    EXPECT_TRUE(Active(heart));

    Person(0).ShowBubble(false);  // as during a visit to a building
    Person(0).Bubble().Guide();
    WaitUntil(
        "the request shows", [&] { return Active(request); }, 1);
    EXPECT_FALSE(Active(heart));
    // The bubble was hidden just before, so the guided request has to bring it back as well as
    // switch its own node on.
    EXPECT_NE(Find("World/Man/#0/bubble").scale.x, 0);
    Wait(10);
    EXPECT_TRUE(Active(request));
    EXPECT_EQ(Saved().Heart.number, paid);
}

TEST_F(PeopleTest, OnlyTheFirstPersonAsksUntilTheCommissionsAreExplained) {
    EditSaves([](DataAsset& game, CardsData& cards) {
        AfterTutorial(game, cards);
        AddPeople(game, 2);
        game.TinyManGuide = 0;
    });
    Start();
    bool hinted = false;
    for (int second = 0; second < 600; ++second) {
        Wait(1);
        ASSERT_FALSE(Active(Part(1, "Button/request")));
        // Once set, this stays set: one second in which the first person shows both request and
        // hint is enough, while the second person is checked in every one of the 600.
        hinted |= Active(Part(0, "Button/request")) && Active(Part(0, "hint"));
    }
    EXPECT_TRUE(hinted);
}

}  // namespace
}  // namespace Playtest
