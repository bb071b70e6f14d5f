// The playtest driver's program: commands from standard input, answers on standard output, the log on standard error.
#include <fmt/core.h>

#include <iostream>
#include <string>

#include "Playtest/Commands.h"
#include "Playtest/Driver.h"

namespace {

using Playtest::Failure;
using Playtest::ParseNumber;

constexpr const char* kUsage = "usage: playtest --data DIR [--seed N] [--now UNIX_SECONDS] [--size 720x1280]";

Engine::Vec2 ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == text.npos) throw Failure(kUsage);
    const auto side = [](std::string_view digits) {
        // The cast to int cuts off a fraction, so the screen has whole pixels: "720.9" gives 720.
        return static_cast<float>(static_cast<int>(ParseNumber(digits, 16, 8192)));
    };
    return {side(text.substr(0, cross)), side(text.substr(cross + 1))};
}

Playtest::Options ParseOptions(int count, char** arguments) {
    Playtest::Options options{.printLog = true};
    // Options come in pairs of name and value, so a name left alone at the end is an error. If one
    // is repeated, the last wins.
    for (int i = 1; i < count; i += 2) {
        if (i + 1 == count) throw Failure(kUsage);
        const std::string_view name = arguments[i], value = arguments[i + 1];
        if (name == "--data") {
            options.data = value;
        } else if (name == "--seed") {
            // The bound of 1e19 is below 2^64, about 1.8e19, so the cast cannot overflow.
            options.seed = static_cast<std::uint64_t>(ParseNumber(value, 0, 1e19));
        } else if (name == "--now") {
            options.now = ParseNumber(value, 0, 1e12);
        } else if (name == "--size") {
            options.size = ParseSize(value);
        } else {
            throw Failure(kUsage);
        }
    }
    if (options.data.empty()) throw Failure(kUsage);
    return options;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        // Made inside the try, so bad options and a game that fails to start are reported below
        // too. On leaving the block the destructor quits the game, which saves.
        Playtest::Driver driver(ParseOptions(count, arguments));
        for (std::string line; std::getline(std::cin, line);) {
            // A blank line gets no answer, so whoever counts answers must not count it.
            if (line.find_first_not_of(" \t\r") == line.npos) continue;
            // endl flushes, so a program at the other end of a pipe can read each answer before it
            // sends the next command.
            std::cout << Playtest::RunCommand(driver, line).Dump() << std::endl;
            // A game that has stopped ends the program, as it ends the game's own: a restart would play on past it.
            if (const std::string failure = Engine::Runtime::Current().Failure(); !failure.empty())
                throw Failure(failure);
        }
        // Needed when no command was given: the check inside the loop has then never run.
        if (const std::string failure = Engine::Runtime::Current().Failure(); !failure.empty()) throw Failure(failure);
        return 0;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
