// Real time since its making.
#pragma once

#include <chrono>

namespace Playtest {

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    double Milliseconds() const { return Seconds() * 1000; }

private:
    using Clock = std::chrono::steady_clock;

    // Taken from the steady clock, which never runs backwards, so setting the system time cannot
    // distort a measured span.
    Clock::time_point start_ = Clock::now();
};

}  // namespace Playtest
