/*
 * Parses JSON text into a tree of Values, reads and edits that tree, and writes it back as text.
 * Parse sends the library's parser events to Builder, which keeps a stack of open lists and
 * records and hands each finished value to the one around it. Numbers, flags and texts live in the
 * Value itself, while items and members hang off children_, which a copy duplicates in full.
 * Lookups that find nothing refer to one shared null, and Dump first rebuilds the tree in the
 * library's own type.
 */
#include "Engine/Core/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Counts the lists and records open at once: the 200th nested one is accepted, the 201st ends the
// parse.
constexpr std::size_t kMaxDepth = 200;

const Value kNull;

// Builds the value as the parser reads, in time in step with the text. The library's own ordered records look up every
// new key among those before it, and its depth callback passes over the enclosing list at the end of every record,
// which a hostile save of many keys or a long list of records would make quadratic.
class Builder final : public nlohmann::json_sax<Json> {
public:
    Value result;
    std::string error;

    bool null() override { return Put(Value()); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(number_integer_t number) override { return Put(static_cast<std::int64_t>(number)); }
    bool number_unsigned(number_unsigned_t number) override {
        // Whole numbers above 9223372036854775807 do not fit the integer kind and become the
        // nearest double.
        return std::in_range<std::int64_t>(number) ? Put(static_cast<std::int64_t>(number))
                                                   : Put(static_cast<double>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return Put(static_cast<double>(number)); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Value::Map{}); }
    bool key(string_t& name) override {
        open_.back().key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value::Array{}); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override {
        error = failure.what();
        return false;
    }

private:
    // A list or record that is not closed yet. `key` waits here while its value is read, so the
    // keys of a nested record, which has its own entry, cannot overwrite it.
    struct Opened {
        Value value;
        std::string key;
        std::unordered_map<std::string, std::size_t> keys;  // where each is among the members
    };

    bool Open(Value value) {
        // Deeper nesting is refused, so that a hostile text cannot exhaust the stack.
        if (open_.size() >= kMaxDepth) {
            error = "nested too deeply";
            return false;
        }
        open_.push_back({.value = std::move(value)});
        return true;
    }
    bool Close() {
        // Taken out before the pop destroys the entry; Put then sees the enclosing list or record
        // on top, or an empty stack for the outermost value.
        Value value = std::move(open_.back().value);
        open_.pop_back();
        return Put(std::move(value));
    }
    // A key that comes twice keeps its first place and its last value.
    bool Put(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (Opened& into = open_.back(); into.value.IsArray()) {
            into.value.Items().push_back(std::move(value));
        } else {
            Value::Map& members = into.value.Members();
            // The key is copied here, so it can still be moved into a new member below. In
            // {"a":1,"b":2,"a":3} the second "a" finds place 0, and its 3 replaces the 1 there.
            const auto [place, fresh] = into.keys.try_emplace(into.key, members.size());
            if (fresh) {
                members.push_back({std::move(into.key), std::move(value)});
            } else {
                members[place->second].value = std::move(value);
            }
        }
        return true;
    }

    std::vector<Opened> open_;
};

// Goes through the float's shortest text, so 0.1f becomes the double 0.1 and not
// 0.10000000149011612. The final comparison fails for NaN, which is then returned as it came.
double ShortestDouble(float number) {
    std::array<char, 32> text{};
    double wide = number;
    std::from_chars(text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr, wide);
    return static_cast<float>(wide) == number ? wide : number;
}

Json ToJson(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    // Must come before IsNumber, which is true for integers too: through a double,
    // 9007199254740993 would be written as 9007199254740992.
    if (value.IsInteger()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    Json json = value.IsArray() ? Json::array() : value.IsMap() ? Json::object() : Json();
    for (const Value& item : value.Items()) json.push_back(ToJson(item));
    for (const auto& [key, item] : value.Members()) json[key] = ToJson(item);
    return json;
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : kind_(Kind::Bool), integer_(flag) {}
Value::Value(int number) : Value(std::int64_t{number}) {}
// Both forms are kept: integer_ is exact, and real_ lets AsDouble and comparisons with a Real work
// without converting.
Value::Value(std::int64_t number) : kind_(Kind::Integer), integer_(number), real_(static_cast<double>(number)) {}
Value::Value(float number) : Value(ShortestDouble(number)) {}
Value::Value(double number) : kind_(Kind::Real), real_(number) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
Value::Value(Array items)
    : kind_(Kind::Array), children_(std::make_unique<Children>(Children{.items = std::move(items)})) {}
Value::Value(Map members)
    : kind_(Kind::Map), children_(std::make_unique<Children>(Children{.members = std::move(members)})) {}
Value::Value(const Value& other)
    : kind_(other.kind_),
      integer_(other.integer_),
      real_(other.real_),
      text_(other.text_),
      children_(other.children_ ? std::make_unique<Children>(*other.children_) : nullptr) {}
// The source keeps its kind but loses its children, so a list or map that was moved from reads as
// empty.
Value::Value(Value&& other) noexcept
    : kind_(other.kind_),
      integer_(other.integer_),
      real_(other.real_),
      text_(std::move(other.text_)),
      children_(std::move(other.children_)) {}
// The copy is complete before anything here changes, so a failed allocation leaves this value as
// it was.
Value& Value::operator=(const Value& other) { return *this = Value(other); }
Value::~Value() = default;

// The source may be a part of this value, so it is taken out before anything here is released.
Value& Value::operator=(Value&& other) noexcept {
    Value taken(std::move(other));
    kind_ = taken.kind_;
    integer_ = taken.integer_;
    real_ = taken.real_;
    text_.swap(taken.text_);
    children_.swap(taken.children_);
    return *this;
}

// Initialised at compile time, so const reads work even while other globals are still being
// constructed.
constinit const Value::Children Value::kNoChildren;

// Creates the children on first writable access and leaves kind_ alone, which is why Set and Push
// settle the kind before they add anything.
Value::Children& Value::Own() {
    if (!children_) children_ = std::make_unique<Children>();
    return *children_;
}

Value::Array& Value::Items() { return Own().items; }
Value::Map& Value::Members() { return Own().members; }

std::optional<Value> Value::Parse(std::string_view text, std::string* error) {
    try {
        Builder builder;
        // Builder's handlers stop the parse by returning false with their reason in `error`;
        // exceptions thrown on the way take the catch below. On success the caller's `error` is
        // not touched.
        if (Json::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.result);
        if (error) *error = builder.error;
        return std::nullopt;
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

std::string Value::Dump(int indent) const {
    // Text that is not valid UTF-8 gets replacement characters, where the library's default would
    // throw. Other non-ASCII characters are written as they are, not escaped.
    return ToJson(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool Value::AsBool(bool fallback) const { return IsBool() ? integer_ != 0 : fallback; }

int Value::AsInt(int fallback) const {
    // Fractions are cut towards zero on the way, so 2.9 gives 2, while 3000000000 does not fit and
    // gives the fallback.
    const std::int64_t wide = AsInt64(fallback);
    return std::in_range<int>(wide) ? static_cast<int>(wide) : fallback;
}

std::optional<int> Value::ToInt() const {
    // Only the integer kind passes: a parsed 3.0 is a Real and gives nothing here, though AsInt
    // gives 3.
    if (IsInteger() && std::in_range<int>(integer_)) return static_cast<int>(integer_);
    return std::nullopt;
}

std::int64_t Value::AsInt64(std::int64_t fallback) const {
    if (IsInteger()) return integer_;
    // Converting a double outside the integer's range is undefined, so the bound is tested first.
    // NaN fails the test as well and gives the fallback.
    return IsNumber() && std::abs(real_) < 0x1p63 ? static_cast<std::int64_t>(real_) : fallback;
}

float Value::AsFloat(float fallback) const {
    // A double beyond the floats' range has no float to become.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsDouble(fallback), -kLargest, kLargest));
}
double Value::AsDouble(double fallback) const { return IsNumber() ? real_ : fallback; }

const Value& Value::operator[](std::string_view key) const {
    const Value* member = Find(key);
    return member ? *member : kNull;
}

const Value& Value::operator[](size_t index) const { return index < Items().size() ? Items()[index] : kNull; }

const Value* Value::Find(std::string_view key) const {
    const Map& members = Members();
    // A linear search that returns the first match. The pointer leads into the members' vector, so
    // appending or erasing members can invalidate it.
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? nullptr : &found->value;
}

// as_const selects the const overload, which also keeps a mere lookup from creating children
// through Own.
Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

Value& Value::Set(std::string_view key, Value value) {
    // Any other kind is discarded, not just null: setting a key on the number 5 leaves a map with
    // that one member.
    if (!IsMap()) *this = Map{};
    if (Value* member = Find(key)) return *member = std::move(value);
    Map& members = Members();
    members.push_back({std::string(key), std::move(value)});
    return members.back().value;
}

void Value::Erase(std::string_view key) {
    if (!children_) return;
    // The key is copied because it may view the text of a member, and erasing moves members about
    // while the comparison still needs it.
    std::erase_if(children_->members, [key = std::string(key)](const Member& member) { return member.key == key; });
}

Value& Value::Push(Value item) {
    if (!IsArray()) *this = Array{};
    return Items().emplace_back(std::move(item));
}

bool Value::operator==(const Value& other) const {
    // An integer and a real compare as doubles, so 1 equals 1.0.
    if (IsNumber() && other.IsNumber() && kind_ != other.kind_) return real_ == other.real_;
    // Two integers also compare by integer_, which tells apart large ones that share a double.
    // Members compare in order, so the same keys in another order make the maps unequal.
    return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
           Items() == other.Items() && Members() == other.Members();
}

}  // namespace Engine
