/*
 * Turns one line of text into a call on the driver and a JSON answer. RunCommand splits off the
 * name, looks it up in kCommands, checks how many words follow and runs the entry, which takes its
 * arguments off the end of the text and adds any results to the answer. A handler reports trouble
 * by throwing, and RunCommand turns a runtime_error into an answer whose "ok" is false, so the
 * caller can go on to the next line. Arguments must therefore be read in the reverse of the order
 * in which they are typed.
 */
#include "Playtest/Commands.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Core/Parse.h"
#include "Playtest/Driver.h"
#include "Playtest/Inspect.h"

namespace Playtest {
namespace {

using Engine::Value;
using Engine::Vec2;

constexpr double kMostSeconds = 1e10, kMostPixels = 1e5, kMostFrames = 1e6;
constexpr std::string_view kBlanks = " \t\r";

// For text that is all blanks the first search finds nothing, so everything is removed. The second
// then gives npos, and npos + 1 wraps to 0, which keeps the result empty.
std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// What follows a command's name. It is read from the end, since a path may hold spaces.
class Arguments {
public:
    // From here on text_ neither begins nor ends with a blank. Number needs that to find a whole
    // last word, and Words to start on one.
    explicit Arguments(std::string_view text) : text_(Trim(text)) {}

    // Takes the last word off: "Shop/Big button 1.5" gives 1.5 and leaves "Shop/Big button". With
    // a single word, npos + 1 wraps to 0 and the word is the whole text.
    double Number(double least, double most) {
        const size_t start = text_.find_last_of(kBlanks) + 1;
        const std::string_view word = text_.substr(start);
        text_ = Trim(text_.substr(0, start));
        return ParseNumber(word, least, most);
    }
    double Seconds() { return Number(0, kMostSeconds); }
    double ClockShift() { return Number(-kMostSeconds, kMostSeconds); }
    float Pixels() { return static_cast<float>(Number(-kMostPixels, kMostPixels)); }
    Vec2 Point() {
        // Y is typed after X, so it comes off first, in a statement of its own.
        const float y = Pixels();
        return {Pixels(), y};
    }
    std::string_view Rest() { return std::exchange(text_, {}); }
    size_t Words() const {
        size_t words = 0;
        for (size_t at = 0; at < text_.size(); at = text_.find_first_not_of(kBlanks, text_.find_first_of(kBlanks, at)))
            ++words;
        return words;
    }

private:
    // A view into the line given to RunCommand, which must outlive it and what Rest returns.
    std::string_view text_;
};

Value ToArray(const std::vector<std::string>& lines) { return Value::Array(lines.begin(), lines.end()); }

// Wraps to the largest size_t, so the check against mostWords cannot fail.
constexpr size_t kAny = -1;

// By the time `run` is called the word count is within the two limits and `out` already holds
// "ok".
struct Command {
    std::string_view name, usage;
    size_t fewestWords, mostWords;
    void (*run)(Driver& driver, Arguments& in, Value& out);
};

void Merge(Value& answer, const Value& fields) {
    for (const auto& [key, value] : fields.Members()) answer.Set(key, value);
}

void Hold(Driver& driver, Arguments& in, Value&) {
    const double seconds = in.Seconds();
    driver.Hold(in.Rest(), seconds);
}

// For "10 20 30 40 0.5" this reads 0.5, then (30, 40), then (10, 20).
void Drag(Driver& driver, Arguments& in, Value&) {
    const double seconds = in.Seconds();
    const Vec2 to = in.Point();
    driver.Drag(in.Point(), to, seconds);
}

void Pinch(Driver& driver, Arguments& in, Value&) {
    const double seconds = in.Seconds();
    const float to = in.Pixels();
    driver.Pinch(in.Pixels(), to, seconds);
}

void Wheel(Driver& driver, Arguments& in, Value&) {
    // Two words pass the count but still fail: "1 2" is taken as the point, and no number is left
    // for the notches.
    const auto point = in.Words() > 1 ? std::optional(in.Point()) : std::nullopt;
    driver.Wheel(in.Pixels(), point);
}

void Frames(Driver& driver, Arguments& in, Value& out) {
    // The upper bound also keeps the cast to int in range. A fraction is cut off, so 2.7 plays 2
    // frames.
    const FrameStats stats = driver.Frames(static_cast<int>(in.Number(1, kMostFrames)));
    out.Set("update_ms", stats.updateMs);
    out.Set("frame_ms", stats.frameMs);
    out.Set("draw_calls", stats.drawCalls);
    out.Set("texture_bytes", static_cast<std::int64_t>(stats.textureBytes));
}

constexpr Command kCommands[] = {
    {"wait", "S", 1, 1, [](Driver& driver, Arguments& in, Value&) { driver.Wait(in.Seconds()); }},
    {"tap", "PATH", 1, kAny, [](Driver& driver, Arguments& in, Value&) { driver.Tap(in.Rest()); }},
    {"hold", "PATH S", 2, kAny, Hold},
    {"reach", "PATH", 1, kAny, [](Driver& driver, Arguments& in, Value&) { driver.Reach(in.Rest()); }},
    {"click", "X Y", 2, 2, [](Driver& driver, Arguments& in, Value&) { driver.Click(in.Point()); }},
    {"drag", "X1 Y1 X2 Y2 S", 5, 5, Drag},
    {"pinch", "FROM TO S", 3, 3, Pinch},
    {"wheel", "N [X Y]", 1, 3, Wheel},
    {"away", "S", 1, 1, [](Driver& driver, Arguments& in, Value&) { driver.Away(in.ClockShift()); }},
    {"restart", "S", 1, 1, [](Driver& driver, Arguments& in, Value&) { driver.Restart(in.ClockShift()); }},
    {"node", "[PATH]", 0, kAny,
     [](Driver& driver, Arguments& in, Value& out) { Merge(out, Describe(driver.Find(in.Rest()))); }},
    {"tree", "[PATH]", 0, kAny,
     [](Driver& driver, Arguments& in, Value& out) { out.Set("lines", ToArray(Tree(driver.Find(in.Rest())))); }},
    {"targets", "", 0, 0, [](Driver&, Arguments&, Value& out) { out.Set("paths", ToArray(Targets())); }},
    {"texts", "", 0, 0, [](Driver&, Arguments&, Value& out) { out.Set("lines", ToArray(FaultyTexts())); }},
    {"state", "", 0, 0, [](Driver& driver, Arguments&, Value& out) { Merge(out, driver.State()); }},
    {"calls", "", 0, 0, [](Driver& driver, Arguments&, Value& out) { out.Set("calls", driver.Calls()); }},
    {"links", "", 0, 0, [](Driver& driver, Arguments&, Value& out) { out.Set("links", ToArray(driver.Links())); }},
    {"errors", "", 0, 0, [](Driver& driver, Arguments&, Value& out) { out.Set("lines", ToArray(driver.Errors())); }},
    {"shot", "FILE", 1, kAny, [](Driver& driver, Arguments& in, Value&) { driver.Shot(std::string(in.Rest())); }},
    {"frames", "N", 1, 1, Frames},
};

}  // namespace

double ParseNumber(std::string_view text, double least, double most) {
    const std::optional<double> number = Engine::ParseFinite<double>(text);
    if (!number || *number < least || *number > most) {
        throw Failure(fmt::format(R"("{}" is not a number from {} to {})", text, least, most));
    }
    return *number;
}

Value RunCommand(Driver& driver, std::string_view line) {
    line = Trim(line);
    const std::string_view name = line.substr(0, line.find_first_of(kBlanks));
    Arguments arguments(line.substr(name.size()));
    try {
        const Command* command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands)) throw Failure(fmt::format(R"(unknown command "{}")", name));
        // Checked before the handler runs, so a line with the wrong number of words plays no
        // frame.
        if (arguments.Words() < command->fewestWords || arguments.Words() > command->mostWords) {
            throw Failure(fmt::format("usage: {} {}", name, command->usage));
        }
        Value answer = Value::Map{{"ok", true}};
        command->run(driver, arguments, answer);
        return answer;
    } catch (const std::runtime_error& error) {
        // Results gathered so far are dropped, but frames that the command has already played stay
        // played.
        return Value::Map{{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace Playtest
