/*
 * Evaluates an expression while reading it, by recursive descent and without building a tree. Each
 * level of precedence is a method that calls the next tighter one: a comparison takes sums, a sum
 * products, a product factors, and a bracket starts again at the sum. They share one cursor, the
 * unread rest of the text, from which each removes what it understood. Parameters come from the
 * scope, and every fault is thrown with the place and the whole expression.
 */
#include "Packer/Expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "Engine/Core/Parse.h"

namespace Packer {
namespace {

class Parser {
public:
    Parser(std::string_view expression, const Yaml& scope, const Location& where)
        : expression_(expression), rest_(expression), scope_(scope), where_(where) {}

    Yaml Whole() {
        // This path returns lists and texts unchanged. With a space or a $ beside it, the name
        // goes through the arithmetic below and must hold a number.
        if (!rest_.empty() && NameLength(rest_) == rest_.size()) return Parameter(rest_);
        const double left = Sum();
        // Catches a division by zero, which gives infinity or NaN instead of an error.
        if (!std::isfinite(left)) Fail("the result is no number");
        Yaml result = Yaml::MakeNumber(left, where_);
        if (const std::optional<bool> holds = Compare(left)) result.scalar = *holds ? "true" : "false";
        SkipSpaces();
        // There is one comparison at most: 1 < 2 < 3 stops here with '< 3' left over.
        if (!rest_.empty()) Fail(fmt::format("unexpected '{}'", rest_));
        return result;
    }

private:
    std::optional<bool> Compare(double left) {
        if (Take("==")) return left == Sum();
        if (Take("!=")) return left != Sum();
        // The signs of two characters are tried before < and >, which would otherwise take the
        // first character and leave the = behind.
        if (Take("<=")) return left <= Sum();
        if (Take(">=")) return left >= Sum();
        if (Take("<")) return left < Sum();
        if (Take(">")) return left > Sum();
        return std::nullopt;
    }

    double Sum() {
        // The loop groups from the left: 10 - 4 - 3 is 6 - 3 = 3.
        for (double value = Product();;) {
            if (Take("+")) {
                value += Product();
            } else if (Take("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take("*")) {
                value *= Factor();
            } else if (Take("/")) {
                value /= Factor();
            } else if (Take("%")) {
                // The remainder has the sign of the left operand, so -7 % 3 is -1.
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Take("-")) return -Factor();
        if (Take("(")) return Bracketed();
        Take("$");
        if (const std::string_view name = rest_.substr(0, NameLength(rest_)); !name.empty()) {
            rest_.remove_prefix(name.size());
            // A bracket after the name makes it a function, so a parameter may share its name with
            // one.
            if (Take("(")) return Call(name, Bracketed());
            const std::optional<double> number = Engine::ParseFinite<double>(Parameter(name).scalar);
            if (!number) Fail(fmt::format("'{}' is no number", name));
            return *number;
        }
        double number = 0;
        // Names were handled above, so words such as inf never get here. An exponent is read too:
        // 2e3 is 2000.
        const auto [stop, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc()) Fail("expected a number");
        rest_.remove_prefix(stop - rest_.data());
        return number;
    }

    double Bracketed() {
        const double value = Sum();
        if (!Take(")")) Fail("expected ')'");
        return value;
    }

    double Call(std::string_view name, double argument) const {
        // Angles are given in degrees: sin(30) is 0.5.
        constexpr double kRadiansPerDegree = std::numbers::pi / 180;
        if (name == "floor") return std::floor(argument);
        if (name == "abs") return std::abs(argument);
        if (name == "sin") return std::sin(argument * kRadiansPerDegree);
        if (name == "cos") return std::cos(argument * kRadiansPerDegree);
        Fail(fmt::format("there is no function '{}'", name));
    }

    const Yaml& Parameter(std::string_view name) const {
        const Yaml* value = scope_.Find(name);
        if (!value) Fail(fmt::format("there is no parameter '{}'", name));
        return *value;
    }

    void SkipSpaces() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    // Leading spaces are consumed even when the symbol does not follow. Tabs and line breaks are
    // not skipped.
    bool Take(std::string_view symbol) {
        SkipSpaces();
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    [[noreturn]] void Fail(const std::string& message) const {
        throw Error(where_, fmt::format("{} in ${{{}}}", message, expression_));
    }

    std::string_view expression_;
    std::string_view rest_;
    const Yaml& scope_;
    const Location& where_;
};

}  // namespace

Yaml Evaluate(std::string_view expression, const Yaml& scope, const Location& where) {
    return Parser(expression, scope, where).Whole();
}

size_t NameLength(std::string_view text) {
    size_t length = 0;
    // The character functions are undefined for negative values, hence unsigned char. For a1+2 the
    // length is 2, for 2a it is 0.
    for (const unsigned char c : text) {
        if (!(length == 0 ? std::isalpha(c) : std::isalnum(c))) break;
        ++length;
    }
    return length;
}

}  // namespace Packer
