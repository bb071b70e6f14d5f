#include "Packer/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

#include "Packer/Support.h"

namespace Packer {
namespace {

Yaml Convert(const YAML::Node& node, const std::string& file, int line) {
    Yaml yaml;
    yaml.where = {file, line};
    if (node.IsScalar()) {
        yaml.kind = Yaml::Kind::Scalar;
        yaml.scalar = node.Scalar();
        yaml.quoted = node.Tag() != "?";
    } else if (node.IsSequence()) {
        yaml.kind = Yaml::Kind::List;
        for (const YAML::Node& item : node) yaml.items.push_back(Convert(item, file, item.Mark().line + 1));
    } else if (node.IsMap()) {
        yaml.kind = Yaml::Kind::Map;
        for (const auto& entry : node) {
            Yaml value = Convert(entry.second, file, entry.first.Mark().line + 1);
            if (!entry.first.IsScalar()) value.Fail("a key must be plain text (is a \"${...}\" missing its quotes?)");
            value.key = entry.first.Scalar();
            if (yaml.Find(value.key)) value.Fail("the key '" + value.key + "' stands here twice");
            yaml.items.push_back(std::move(value));
        }
    }
    return yaml;
}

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
        out += whole ? yaml.scalar : fmt::format("{}", yaml.Number());
    } else if (IsBool(yaml)) {
        out += yaml.scalar;
    } else if (yaml.IsScalar()) {
        Quote(yaml.scalar, out);
    } else {
        out += yaml.IsMap() ? '{' : '[';
        for (const Yaml& item : yaml.items) {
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

// Notes where each document begins, and nothing else.
struct DocumentStarts : YAML::EventHandler {
    void OnDocumentStart(const YAML::Mark& mark) override { line = mark.line + 1; }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
    void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnMapEnd() override {}

    int line = 1;
};

// Loading takes what follows a complete root for a second document, and would drop it without a word.
void RefuseLeftovers(const std::string& text, const std::string& file) {
    std::istringstream stream(text);
    YAML::Parser parser(stream);
    DocumentStarts starts;
    if (parser.HandleNextDocument(starts) && parser.HandleNextDocument(starts))
        throw Error({file, starts.line}, "this stands after the end of the document");
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

Yaml Yaml::Load(const std::filesystem::path& file) { return Parse(ReadFile(file), file.string()); }

Yaml Yaml::Parse(const std::string& text, const std::string& file) {
    try {
        RefuseLeftovers(text, file);
        const YAML::Node root = YAML::Load(text);
        return Convert(root, file, std::max(root.Mark().line + 1, 1));
    } catch (const YAML::Exception& error) {
        throw Error({file, error.mark.line + 1}, error.msg);
    }
}

Yaml Yaml::MakeText(std::string text, Location where) {
    Yaml yaml = Make(Kind::Scalar, std::move(where));
    yaml.scalar = std::move(text);
    yaml.quoted = true;
    return yaml;
}

Yaml Yaml::MakeNumber(double number, Location where) {
    Yaml yaml = Make(Kind::Scalar, std::move(where));
    yaml.scalar = fmt::format("{:.15g}", number == 0 ? 0.0 : number);
    return yaml;
}

Yaml Yaml::MakeList(Location where) { return Make(Kind::List, std::move(where)); }
Yaml Yaml::MakeMap(Location where) { return Make(Kind::Map, std::move(where)); }

bool Yaml::IsNumber() const { return IsScalar() && !quoted && ParseNumber(scalar); }

const std::string& Yaml::Text() const {
    if (!IsScalar()) Fail("expected a text" + (key.empty() ? "" : " for '" + key + "'"));
    return scalar;
}

double Yaml::Number() const {
    const std::optional<double> number = ParseNumber(scalar);
    if (!number) Fail("expected a number" + (key.empty() ? "" : " for '" + key + "'"));
    return *number;
}

bool Yaml::Bool() const {
    if (!IsBool(*this)) Fail("expected true or false");
    return scalar == "true";
}

std::vector<double> Yaml::Numbers(size_t count) const {
    if (!IsList() || items.size() != count) Fail(fmt::format("expected a list of {} numbers", count));
    std::vector<double> numbers;
    for (const Yaml& item : items) numbers.push_back(item.Number());
    return numbers;
}

const std::vector<Yaml>& Yaml::List() const {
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
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, name, &Yaml::key);
    return found == items.end() ? nullptr : &*found;
}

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

Yaml& Yaml::Set(std::string name, Yaml value) {
    if (IsNull()) kind = Kind::Map;
    if (!IsMap()) Fail("expected a map");
    value.key = std::move(name);
    if (Yaml* entry = Find(value.key)) return *entry = std::move(value);
    return items.emplace_back(std::move(value));
}

std::optional<Yaml> Yaml::Take(std::string_view name) {
    Yaml* entry = Find(name);
    if (!entry) return std::nullopt;
    Yaml taken = std::move(*entry);
    items.erase(items.begin() + (entry - items.data()));
    return taken;
}

void Yaml::Merge(const Yaml& over) {
    for (const Yaml& entry : over.Map()) {
        Yaml* mine = Find(entry.key);
        if (mine && mine->IsMap() && entry.IsMap()) {
            mine->Merge(entry);
        } else {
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
