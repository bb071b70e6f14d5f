/*
 * Builds, queries, edits and prints the Yaml tree. A node carries its own key, so a map is a list
 * of keyed nodes in source order, searched from the front by Find; the lookups and edits by name
 * rest on it. Scalars stay text until asked for, and the `quoted` flag decides whether the JSON
 * shows a number, a bool or a string. Wrong requests end in Fail, which reports the node's own
 * place.
 */
#include "Packer/Yaml.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Engine/Core/Parse.h"

namespace Packer {
namespace {

void Quote(const std::string& text, std::string& out) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", int(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

bool IsBool(const Yaml& yaml) { return !yaml.quoted && (yaml.scalar == "true" || yaml.scalar == "false"); }

void WriteJson(const Yaml& yaml, std::string& out) {
    if (yaml.IsNull()) {
        out += "null";
    } else if (yaml.IsNumber()) {
        // Whole numbers keep all their digits, which a double would not.
        const bool whole = yaml.scalar.find_first_not_of("0123456789") == std::string::npos && yaml.scalar[0] != '0';
        // JSON forbids leading zeros, so a number like 007 takes the way through the double, as do
        // signs and fractions. A lone 0 goes that way too.
        out += whole ? yaml.scalar : fmt::format("{}", yaml.Number());
    } else if (IsBool(yaml)) {
        out += yaml.scalar;
    } else if (yaml.IsScalar()) {
        Quote(yaml.scalar, out);
    } else {
        out += yaml.IsMap() ? '{' : '[';
        for (const Yaml& item : yaml.items) {
            // Compares addresses, not values, so equal items still get their commas.
            if (&item != &yaml.items.front()) out += ',';
            if (yaml.IsMap()) {
                Quote(item.key, out);
                out += ':';
            }
            WriteJson(item, out);
        }
        out += yaml.IsMap() ? '}' : ']';
    }
}

Yaml Make(Yaml::Kind kind, Location where) {
    Yaml yaml;
    yaml.kind = kind;
    yaml.where = std::move(where);
    return yaml;
}

}  // namespace

Yaml Yaml::MakeText(std::string text, Location where) {
    Yaml yaml = Make(Kind::Scalar, std::move(where));
    yaml.scalar = std::move(text);
    // Marks the text as a string, so "12" or "true" made here keeps its quotes in the JSON.
    yaml.quoted = true;
    return yaml;
}

Yaml Yaml::MakeNumber(double number, Location where) {
    Yaml yaml = Make(Kind::Scalar, std::move(where));
    // Minus zero equals zero, so it is written as plain 0. Fifteen digits hide binary rounding:
    // 0.1 + 0.2 gives 0.3.
    yaml.scalar = fmt::format("{:.15g}", number == 0 ? 0.0 : number);
    return yaml;
}

Yaml Yaml::MakeList(Location where) { return Make(Kind::List, std::move(where)); }
Yaml Yaml::MakeMap(Location where) { return Make(Kind::Map, std::move(where)); }

bool Yaml::IsNumber() const { return IsScalar() && !quoted && Engine::ParseFinite<double>(scalar); }

const std::string& Yaml::Text() const {
    if (!IsScalar()) Fail("expected a text" + (key.empty() ? "" : " for '" + key + "'"));
    return scalar;
}

double Yaml::Number() const {
    // Unlike IsNumber, this ignores `quoted`: a quoted "12" is accepted here but stays a string in
    // the JSON.
    const std::optional<double> number = Engine::ParseFinite<double>(scalar);
    if (!number) Fail("expected a number" + (key.empty() ? "" : " for '" + key + "'"));
    return *number;
}

std::vector<double> Yaml::Numbers(size_t count) const {
    if (!IsList() || items.size() != count) Fail(fmt::format("expected a list of {} numbers", count));
    std::vector<double> numbers;
    for (const Yaml& item : items) numbers.push_back(item.Number());
    return numbers;
}

const std::vector<Yaml>& Yaml::List() const {
    // A key with nothing after it is null and counts as an empty list; Map treats it likewise.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<Yaml>& Yaml::Map() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return items;
}

Yaml Yaml::operator[](std::string_view name) const {
    if (const Yaml* entry = Find(name)) return *entry;
    Yaml missing = Make(Kind::Null, where);
    missing.key = name;
    return missing;
}

const Yaml* Yaml::Find(std::string_view name) const {
    // A node that is not a map has no entries to find, and this is no error.
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, name, &Yaml::key);
    return found == items.end() ? nullptr : &*found;
}

// Going through the const overload avoids a call to itself; dropping const again is sound because
// this object is not const.
Yaml* Yaml::Find(std::string_view name) { return const_cast<Yaml*>(std::as_const(*this).Find(name)); }

const Yaml& Yaml::Require(std::string_view name) const {
    const Yaml* entry = Find(name);
    if (!entry) Fail(fmt::format("'{}' is missing", name));
    return *entry;
}

void Yaml::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Yaml& entry : Map()) {
        if (std::ranges::find(names, entry.key) == names.end()) entry.Fail("unknown key '" + entry.key + "'");
    }
}

// A null node turns into a map on its first entry. The returned reference holds until `items`
// grows or shrinks.
Yaml& Yaml::Set(std::string name, Yaml value) {
    if (IsNull()) kind = Kind::Map;
    if (!IsMap()) Fail("expected a map");
    value.key = std::move(name);
    // A replaced entry keeps its position in the map; a new one goes to the end.
    if (Yaml* entry = Find(value.key)) return *entry = std::move(value);
    return items.emplace_back(std::move(value));
}

std::optional<Yaml> Yaml::Take(std::string_view name) {
    Yaml* entry = Find(name);
    if (!entry) return std::nullopt;
    // The entry is moved out before the erase, which shifts its successors down over it.
    Yaml taken = std::move(*entry);
    items.erase(items.begin() + (entry - items.data()));
    return taken;
}

void Yaml::Merge(const Yaml& over) {
    for (const Yaml& entry : over.Map()) {
        Yaml* mine = Find(entry.key);
        // Merging `{size: {x: 5}}` over `{size: {x: 1, y: 2}}` gives x 5 and y 2. With lists in
        // place of the inner maps, the new list would replace the old one whole.
        if (mine && mine->IsMap() && entry.IsMap()) {
            mine->Merge(entry);
        } else {
            // The copy keeps the location of the overriding entry, so later errors point there. A
            // null entry replaces too.
            Set(entry.key, entry);
        }
    }
}

std::string Yaml::Json() const {
    std::string json;
    WriteJson(*this, json);
    return json;
}

}  // namespace Packer
