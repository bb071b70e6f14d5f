// Turns plain records into JSON and back. A record lists its fields once, in the order of the file, in a function that
// stands in the record's own namespace:
//
//     void Describe(Serializer& field, Ship& ship) {
//         field("name", ship.name);
//         field("skin", ship.skin, {1, 4});
//     }
//
// A field is a bool, a number, an enum, a string, another record or a vector of these.
#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Finite.h"
#include "Engine/Core/Value.h"

namespace Engine {

// The values that a number, or each number of a list, may have when it is read. Both ends are included.
class Range {
public:
    constexpr Range() = default;
    template <class Min, class Max>
    constexpr Range(Min min, Max max) : min_(static_cast<double>(min)), max_(static_cast<double>(max)) {}

    constexpr bool Holds(double number) const { return number >= min_ && number <= max_; }

private:
    double min_ = std::numeric_limits<double>::lowest();
    double max_ = std::numeric_limits<double>::max();
};

class Serializer {
public:
    // A value of the wrong type or out of range. The text names the field.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Pretty-printed.
    template <class T>
    static std::string ToJson(const T& record) {
        constexpr int kIndent = 4;
        // Describe takes its record for reading as well; writing changes nothing.
        return Encode(const_cast<T&>(record)).Dump(kIndent);
    }

    // Sets the fields whose keys `json` holds. The others keep their values, which must be in range too.
    template <class T>
    static void Overwrite(const Value& json, T& record) {
        Decode(json, record, {}, "");
    }

    template <class T>
    static T Read(const Value& json) {
        T record;
        Overwrite(json, record);
        return record;
    }

    bool IsReading() const { return source_ != nullptr; }

    template <class T>
    void operator()(const char* key, T& field, Range range = {}) {
        if (!IsReading()) {
            written_.push_back({key, Encode(field)});
            return;
        }
        const std::string where = where_.empty() ? key : where_ + "." + key;
        if (const Value* json = source_->Find(key)) {
            Decode(*json, field, range, where);
        } else if constexpr (kIsNumber<T>) {
            Expect(range.Holds(static_cast<double>(field)), where, "is missing");
        }
    }

private:
    template <class T>
    static constexpr bool kIsNumber = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;
    template <class T>
    static constexpr bool kIsList = requires(T& list) {
        list.emplace_back();
    };

    Serializer(const Value* source, std::string where) : source_(source), where_(std::move(where)) {}

    static void Expect(bool holds, const std::string& where, const char* problem) {
        if (!holds) throw Error((where.empty() ? "the text" : where) + " " + problem);
    }

    template <class T>
    static Value Encode(T& field) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(field);
        } else if constexpr (std::is_same_v<T, float>) {
            return Finite(field);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return field;
        } else if constexpr (kIsList<T>) {
            Value::Array items;
            for (typename T::value_type item : field) items.push_back(Encode(item));
            return items;
        } else {
            Serializer writer(nullptr, "");
            Describe(writer, field);
            return std::move(writer.written_);
        }
    }

    template <class T>
    static void Decode(const Value& json, T& field, Range range, const std::string& where) {
        if constexpr (std::is_same_v<T, bool>) {
            Expect(json.IsBool(), where, "is neither true nor false");
            field = json.AsBool();
        } else if constexpr (kIsNumber<T>) {
            Expect(json.IsNumber(), where, "is not a number");
            Expect(range.Holds(json.AsDouble()), where, "is out of range");
            field = DecodeNumber<T>(json, where);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Expect(json.IsString(), where, "is not a text");
            field = json.AsString();
        } else if constexpr (kIsList<T>) {
            Expect(json.IsArray(), where, "is not a list");
            field.clear();
            for (const Value& entry : json.Items()) {
                typename T::value_type item{};
                Decode(entry, item, range, where + "[" + std::to_string(field.size()) + "]");
                field.push_back(std::move(item));
            }
        } else {
            Expect(json.IsMap(), where, "is not a record");
            Serializer reader(&json, where);
            Describe(reader, field);
        }
    }

    template <class T>
    static T DecodeNumber(const Value& json, const std::string& where) {
        if constexpr (std::is_same_v<T, float>) {
            // The largest float's shortest text lies a little above it.
            constexpr double kLargest = std::numeric_limits<float>::max();
            Expect(std::abs(json.AsDouble()) <= kLargest * (1 + 1e-7), where, "is too large");
            return static_cast<float>(std::clamp(json.AsDouble(), -kLargest, kLargest));
        } else {
            using Whole = std::conditional_t<std::is_enum_v<T>, int, T>;
            const std::int64_t number = json.AsInt64();
            Expect(static_cast<double>(number) == json.AsDouble() && std::in_range<Whole>(number), where,
                   "is not a whole number that fits");
            return static_cast<T>(number);
        }
    }

    const Value* source_;
    std::string where_;
    Value::Map written_;
};

}  // namespace Engine
