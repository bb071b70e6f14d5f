/*
 * Fills parameters into a tree by recursion, leaving the source as it is and returning a new tree.
 * Substitute picks the way by the kind of node: lists carry out `repeat`, maps test `if` and
 * `unless`, and texts have their parameters evaluated. An empty result means that the node is
 * dropped, and the list or map around it leaves it out.
 */
#include "Packer/Parameters.h"

#include "Packer/Expression.h"

namespace Packer {
namespace {

constexpr double kMostRepeats = 10000;

// A text that is one parameter and nothing else takes on that parameter's type.
Yaml SubstituteText(const std::string& text, const Yaml& scope, const Location& where) {
    std::string result;
    for (std::string_view rest = text; !rest.empty();) {
        const bool braced = rest.starts_with("${");
        const size_t name = rest.starts_with('$') ? NameLength(rest.substr(1)) : 0;
        if (!braced && name == 0) {
            result += rest.front();
            // "$$" stands for one dollar sign, so both characters go; a '$' without a name after
            // it stays as it is.
            rest.remove_prefix(rest.starts_with("$$") ? 2 : 1);
            continue;
        }
        // The index of the parameter's last character: 2 for "$hp", 4 for "${hp}".
        const size_t last = braced ? rest.find('}') : name;
        if (last == std::string_view::npos) throw Error(where, "'${' is never closed");
        Yaml value = Evaluate(braced ? rest.substr(2, last - 2) : rest.substr(1, name), scope, where);
        // This compares with the whole text, not the rest, so it holds only if nothing stands
        // before or after the parameter. "$hp" can thus yield a list, while "$hp!" is always text.
        if (last + 1 == text.size()) return value;
        if (!value.IsScalar()) throw Error(where, "a parameter within '" + text + "' holds no text or number");
        result += value.scalar;
        rest.remove_prefix(last + 1);
    }
    return Yaml::MakeText(result, where);
}

// A dropped value, an empty list or map, an empty text, "false" and "0" do not hold; any other
// text does.
bool Holds(const Yaml& condition, const Yaml& scope) {
    const std::optional<Yaml> value = Substitute(condition, scope);
    if (!value) return false;
    if (!value->IsScalar()) return !value->items.empty();
    return !value->scalar.empty() && value->scalar != "false" && value->scalar != "0";
}

bool IsRepeated(const Yaml& item) {
    const Yaml* repeat = item.Find("repeat");
    // A `repeat` with plain text, such as "true", is an ordinary entry and stays in the node.
    return repeat && (!repeat->IsScalar() || repeat->scalar.starts_with('$'));
}

// One scope for each round. Several ranges nest, the first outermost.
std::vector<Yaml> Rounds(const Yaml& repeat, const Yaml& scope) {
    const Yaml plan = Substitute(repeat, scope).value_or(Yaml());
    std::vector<Yaml> rounds;
    if (!plan.IsMap()) {
        for (const Yaml& parameters : plan.List()) {
            // Each round starts from the outer scope, so its parameters do not leak into the next
            // round.
            Yaml& round = rounds.emplace_back(scope);
            for (const Yaml& parameter : parameters.Map()) round.Set(parameter.key, parameter);
        }
        return rounds;
    }
    rounds = {scope};
    for (const Yaml& range : plan.items) {
        const std::vector<double> ends = range.Numbers(2);
        // Tested before the copies are made: after 200 rounds, a range from 0 to 60 would count as
        // 12000 and fail.
        if ((ends[1] - ends[0]) * double(rounds.size()) > kMostRepeats) range.Fail("that is too many repeats");
        std::vector<Yaml> inner;
        for (const Yaml& outer : rounds) {
            // Both ends are included. With x: [0, 1] and y: [0, 2] there are six rounds, y
            // changing fastest. A range that ends before it starts gives none, and one from 0.5 to
            // 2 gives 0.5 and 1.5.
            for (int step = 0; ends[0] + step <= ends[1]; ++step) {
                inner.emplace_back(outer).Set(range.key, Yaml::MakeNumber(ends[0] + step, range.where));
            }
        }
        rounds = std::move(inner);
    }
    return rounds;
}

Yaml SubstituteList(const Yaml& source, const Yaml& scope) {
    Yaml list = Yaml::MakeList(source.where);
    const auto add = [&](const Yaml& item, const Yaml& itemScope) {
        if (std::optional<Yaml> value = Substitute(item, itemScope)) list.items.push_back(std::move(*value));
    };
    for (const Yaml& item : source.items) {
        if (!IsRepeated(item)) {
            add(item, scope);
            continue;
        }
        // `repeat` is taken out of a copy, so it does not show up in the results. An `if` stays in
        // the body and is tested anew in each round, where it can use that round's parameters.
        Yaml body = item;
        for (const Yaml& round : Rounds(*body.Take("repeat"), scope)) add(body, round);
    }
    return list;
}

std::optional<Yaml> SubstituteMap(const Yaml& source, const Yaml& scope) {
    // Conditions come before the entries, so parameters inside a dropped map are not evaluated and
    // cannot fail.
    if (const Yaml* condition = source.Find("if"); condition && !Holds(*condition, scope)) return std::nullopt;
    if (const Yaml* condition = source.Find("unless"); condition && Holds(*condition, scope)) return std::nullopt;
    Yaml map = Yaml::MakeMap(source.where);
    for (const Yaml& entry : source.items) {
        if (entry.key == "if" || entry.key == "unless") continue;
        if (std::optional<Yaml> value = Substitute(entry, scope)) {
            map.Set(SubstituteText(entry.key, scope, entry.where).Text(), std::move(*value));
        }
    }
    return map;
}

}  // namespace

std::optional<Yaml> Substitute(const Yaml& source, const Yaml& scope) {
    if (source.IsList()) return SubstituteList(source, scope);
    if (source.IsMap()) return SubstituteMap(source, scope);
    if (source.scalar.find('$') == std::string::npos) return source;
    Yaml value = SubstituteText(source.scalar, scope, source.where);
    // A null written in the source has already been returned above and stays; a parameter that
    // holds null drops its entry.
    if (value.IsNull()) return std::nullopt;
    return value;
}

}  // namespace Packer
