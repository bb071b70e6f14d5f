// An attentive player who watches no advertisement and pays no money. He reads the state as a player reads the screen,
// and acts by taps and drags alone. When he is stuck he throws Failure.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Play/Bot/Chores.h"
#include "Play/Bot/Hands.h"

namespace Playtest::Bot {

class Player {
public:
    enum class Break { kSwitchAway, kQuit };

    // On a game that has just been started for the first time.
    explicit Player(Driver& driver);

    // Plays until Minutes() reaches that.
    void PlayUntil(double minutes);
    void TakeBreak(Break kind, double minutes);

    // The time played. Time away counts as the game pays for it: at half, and only up to the bee's cap.
    double Minutes() const;
    // For each goal, such as "buildings" or "quests", the minute at which each of its steps was reached.
    const std::map<std::string, std::vector<double>>& Milestones() const { return milestones_; }
    // Steps count from 1. Infinite for one that has not been reached.
    double When(const std::string& goal, int step) const;
    // The most minutes so far in which he could afford nothing, and in which he bought nothing because he was saving.
    double LongestWait() const { return waiting_.longest; }
    double LongestSaving() const { return saving_.longest; }

private:
    struct Stretch {
        void Note(double now, bool ends);
        double since = 0, longest = 0;
    };

    void PlayRound();
    void NoteMilestones();

    Hands hands_;
    Commissions commissions_;
    double zero_;  // the wall clock at which Minutes() would be 0
    std::map<std::string, std::vector<double>> milestones_;
    Stretch waiting_, saving_;
};

}  // namespace Playtest::Bot
