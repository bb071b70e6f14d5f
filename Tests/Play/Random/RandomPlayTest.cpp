// Random play from several saves. RANDOM_PLAY_SEEDS=FIRST-LAST and RANDOM_PLAY_STEPS=N play other games, or longer
// ones.
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <fstream>

#include "Host/Desktop.h"
#include "Play/PlayTest.h"
#include "Play/Random/Invariants.h"
#include "Play/Random/RandomPlayer.h"

namespace Playtest {
namespace {

using namespace Game;

constexpr int kLastUsualSeed = 3, kUsualSteps = 400;
// A restart cures much, so the way back to the island is tried on the way as well as at the end.
constexpr int kStepsBetweenReturns = 100;
constexpr unsigned kMostSecondsPerStep = 120;
constexpr std::size_t kJournalLinesShown = 40;

struct Beginning {
    const char* name;
    void (*prepare)(DataAsset&, CardsData&);
};

const Beginning kBeginnings[]{{"New", nullptr}, {"Early", AfterTutorial}, {"Middle", MiddleGame}, {"Late", LateGame}};

struct RandomGame {
    Beginning beginning;
    int seed;
};

void PrintTo(const RandomGame& game, std::ostream* out) { *out << game.beginning.name << "Seed" << game.seed; }

std::vector<RandomGame> Games() {
    int first = 1, last = kLastUsualSeed;
    if (std::sscanf(Host::Environment("RANDOM_PLAY_SEEDS").c_str(), "%d-%d", &first, &last) == 1) last = first;
    std::vector<RandomGame> games;
    for (int seed = first; seed <= last; ++seed) {
        for (const Beginning& beginning : kBeginnings) games.push_back({beginning, seed});
    }
    return games;
}

int StepsPerGame() {
    const std::string steps = Host::Environment("RANDOM_PLAY_STEPS");
    return steps.empty() ? kUsualSteps : std::stoi(steps);
}

// One player in three can buy everything, which leads through the story, and one next to nothing.
void FillPurse(DataAsset& game, int seed) {
    if (seed % 3 == 1) {
        game.Coin = game.Heart = {1, 20};
        game.Diamond = 100'000;
        game.CollectItem.assign(game.CollectItem.size(), 500);
    } else if (seed % 3 == 2) {
        game.Coin = game.Heart = {};
        game.Diamond = seed % 50;
        game.CollectItem.assign(game.CollectItem.size(), 1);
    }
}

std::string LastLines(const std::string& file) {
    std::deque<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (lines.size() > kJournalLinesShown) lines.pop_front();
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

class RandomPlayTest : public PlayTest, public testing::WithParamInterface<RandomGame> {
protected:
    std::string JournalFile() const { return options.data + "/journal.txt"; }

    void Play() {
        std::ofstream journal(JournalFile());
        Start(0);
        Driver& driver = GetDriver();
        RandomPlayer player(driver, options, journal);
        const auto isTutorialOver = [] { return DataAsset::Instance().Sguide == DataAsset::GuideState::end; };
        for (int step = 1, steps = StepsPerGame(); step <= steps; ++step) {
            alarm(kMostSecondsPerStep);
            player.Step();
            CheckInvariants(driver);
            driver.Calls();
            if (step % kStepsBetweenReturns == 0 && isTutorialOver()) player.ReturnToIsland();
        }
        // However it was begun, the tutorial can be finished by following its hands.
        if (!isTutorialOver()) player.FinishTutorial();
        player.ReturnToIsland();
        CheckInvariants(driver);
        Restart();
        CheckInvariants(driver);
    }

    [[noreturn]] void PlayAndExit() {
        try {
            Play();
        } catch (const Failure& failure) {
            fmt::print(stderr, "{}\n", failure.what());
            if (Engine::Runtime::Exists()) Shot(testing::PrintToString(GetParam()));
            std::_Exit(EXIT_FAILURE);
        }
        GetDriver().Quit();
        std::exit(EXIT_SUCCESS);
    }
};

TEST_P(RandomPlayTest, NothingBreaksAndNobodyIsStranded) {
    const auto& [beginning, seed] = GetParam();
    options.seed = static_cast<std::uint64_t>(seed);
    if (seed % 2 == 0) options.size = {1080, 2340};
    if (beginning.prepare) {
        EditSaves([this](DataAsset& game, CardsData& cards) {
            GetParam().beginning.prepare(game, cards);
            FillPurse(game, GetParam().seed);
        });
    }
    // In a process of its own, so that a crash or a hang is reported with its steps too.
    EXPECT_EXIT(PlayAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), "")
        << "RANDOM_PLAY_SEEDS=" << seed << " RANDOM_PLAY_STEPS=" << StepsPerGame() << ", " << beginning.name
        << " game. The last steps:\n"
        << LastLines(JournalFile());
}

INSTANTIATE_TEST_SUITE_P(Games, RandomPlayTest, testing::ValuesIn(Games()), testing::PrintToStringParamName());

}  // namespace
}  // namespace Playtest
