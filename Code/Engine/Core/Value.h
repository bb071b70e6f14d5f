// A JSON value whose objects keep their keys in order. Reading is forgiving: a missing key or index gives null, and a
// value of another type gives the fallback.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Value {
public:
    struct Member;
    using Array = std::vector<Value>;
    using Map = std::vector<Member>;

    Value();
    Value(bool flag);
    Value(int number);
    Value(std::int64_t number);
    Value(float number);  // written with the fewest digits that read back as the same float
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Array items);
    Value(Map members);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    // None when the text is not JSON; `error` then says why.
    static std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);
    // On one line, or pretty-printed with the given indent. A number that is not finite is written as null.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsInteger() const { return kind_ == Kind::Integer; }
    bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsMap() const { return kind_ == Kind::Map; }

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;  // the fallback also when the number does not fit
    // The whole number, when it is one and an int holds it: a reader that must refuse what does not fit asks this.
    std::optional<int> ToInt() const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    const std::string& AsString() const { return text_; }
    const Array& Items() const;
    Array& Items();
    const Map& Members() const;
    Map& Members();

    const Value& operator[](std::string_view key) const;
    const Value& operator[](size_t index) const;
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    // Replaces the member or appends it, and returns it. A null value becomes a map.
    Value& Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    // Appends an item and returns it. A null value becomes an array.
    Value& Push(Value item);

    bool operator==(const Value& other) const;

private:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, String, Array, Map };

    // Only lists and maps have room for items and members, so that the many values that are neither stay small.
    struct Children;
    static const Children kNoChildren;
    Children& Own();

    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::unique_ptr<Children> children_;
};

struct Value::Member {
    std::string key;
    Value value;
    bool operator==(const Member&) const = default;
};

struct Value::Children {
    Array items;
    Map members;
};

inline const Value::Array& Value::Items() const { return children_ ? children_->items : kNoChildren.items; }
inline const Value::Map& Value::Members() const { return children_ ? children_->members : kNoChildren.members; }

}  // namespace Engine
