// Turns plain records into JSON and back. A record lists its fields once, in the order of the file, in a function that
// stands in the record's own namespace:
//
//     void Describe(Serializer& field, Ship& ship) {
//         field("name", ship.name);
//         field("skin", ship.skin, {1, 4});
//         field.Added("paint", ship.paint);  // files written before it lack it
//     }
//
// A field is a bool, a number, an enum, a string, another record or a vector of these.
#pragma once

#include <algorithm>
#include <cmath>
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

    static constexpr Range AtLeast(double min) { return {min, std::numeric_limits<double>::max()}; }

    constexpr bool Holds(double number) const { return number >= min_ && number <= max_; }
    constexpr double Nearest(double number) const { return std::clamp(number, min_, max_); }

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

    // What a lenient read mended: one line for each field, naming it and its fault.
    using Repairs = std::vector<std::string>;

    // Pretty-printed.
    template <class T>
    static std::string ToJson(const T& record) {
        constexpr int kIndent = 4;
        // Describe takes its record for reading as well; writing changes nothing.
        return Encode(const_cast<T&>(record)).Dump(kIndent);
    }

    // Sets the fields whose keys `json` holds. The others keep their values, which must be in range too.
    //
    // Without `repairs` a value of the wrong type or out of range throws Error. With it, such a field keeps the value
    // it held, a number takes the nearest one in range, and a line about it is added to `repairs`; so is a line for
    // each missing key, but for those of fields declared Added.
    template <class T>
    static void Overwrite(const Value& json, T& record, Repairs* repairs = nullptr) {
        Decode(json, record, {}, "", repairs);
    }

    template <class T>
    static T Read(const Value& json) {
        T record;
        Overwrite(json, record);
        return record;
    }

    bool IsReading() const { return source_ != nullptr; }

    // A field that every file holds: a lenient read notes a file that lacks it.
    template <class T>
    void operator()(const char* key, T& field, Range range = {}) {
        Take(key, field, range, true);
    }

    // A field that files written before it was added lack, which is no fault.
    template <class T>
    void Added(const char* key, T& field, Range range = {}) {
        Take(key, field, range, false);
    }

private:
    template <class T>
    static constexpr bool kIsNumber = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;
    template <class T>
    static constexpr bool kIsList = requires(T& list) {
        list.emplace_back();
    };

    // `keysExpected` is false for a record that was something else in the file, whose keys are not missed one by one.
    Serializer(const Value* source, std::string where, Repairs* repairs, bool keysExpected = true)
        : source_(source), where_(std::move(where)), repairs_(repairs), keysExpected_(keysExpected) {}

    template <class T>
    void Take(const char* key, T& field, Range range, bool always) {
        if (!IsReading()) {
            written_.push_back({key, Encode(field)});
            return;
        }
        const std::string where = where_.empty() ? key : where_ + "." + key;
        if (const Value* json = source_->Find(key)) return Decode(*json, field, range, where, repairs_);
        // A strict read, and a lenient one of a key that may be missing, take the field's value if it is in range.
        bool usable = !(always && keysExpected_ && repairs_);
        if constexpr (kIsNumber<T>) usable = usable && range.Holds(static_cast<double>(field));
        if (!Accept(usable, where, "is missing", repairs_)) {
            if constexpr (kIsNumber<T>) Confine(field, range);
        }
    }

    // False, once noted, when the value cannot be used as it is; a strict read throws instead.
    static bool Accept(bool holds, const std::string& where, const char* problem, Repairs* repairs) {
        if (holds) return true;
        std::string line = (where.empty() ? "the text" : where) + " " + problem;
        if (!repairs) throw Error(line);
        repairs->push_back(std::move(line));
        return false;
    }

    template <class T>
    static void Confine(T& number, Range range) {
        if (!range.Holds(static_cast<double>(number))) number = ToNumber<T>(range.Nearest(static_cast<double>(number)));
    }

    // The nearest value of type T. The number is finite.
    template <class T>
    static T ToNumber(double number) {
        if constexpr (std::is_same_v<T, float>) {
            constexpr double kLargest = std::numeric_limits<float>::max();
            return static_cast<float>(std::clamp(number, -kLargest, kLargest));
        } else {
            using Whole = std::conditional_t<std::is_enum_v<T>, int, T>;
            // The ends of a 64-bit range are not doubles; one step inside them is.
            constexpr double kLowest = static_cast<double>(std::numeric_limits<Whole>::lowest());
            const double kHighest = std::nextafter(static_cast<double>(std::numeric_limits<Whole>::max()), 0.0);
            return static_cast<T>(static_cast<Whole>(std::clamp(std::round(number), kLowest, kHighest)));
        }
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
            Serializer writer(nullptr, "", nullptr);
            Describe(writer, field);
            return std::move(writer.written_);
        }
    }

    template <class T>
    static void Decode(const Value& json, T& field, Range range, const std::string& where, Repairs* repairs) {
        if constexpr (std::is_same_v<T, bool>) {
            if (Accept(json.IsBool(), where, "is neither true nor false", repairs)) field = json.AsBool();
        } else if constexpr (kIsNumber<T>) {
            if (!Accept(json.IsNumber(), where, "is not a number", repairs)) return Confine(field, range);
            double number = json.AsDouble();
            if (!Accept(range.Holds(number), where, "is out of range", repairs)) number = range.Nearest(number);
            field = DecodeNumber<T>(json, number, where, repairs);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (Accept(json.IsString(), where, "is not a text", repairs)) field = json.AsString();
        } else if constexpr (kIsList<T>) {
            if (!Accept(json.IsArray(), where, "is not a list", repairs)) return;
            field.clear();
            for (const Value& entry : json.Items()) {
                typename T::value_type item{};
                Decode(entry, item, range, where + "[" + std::to_string(field.size()) + "]", repairs);
                field.push_back(std::move(item));
            }
        } else {
            // A record in place of which there is something else takes what it holds, and checks that.
            static const Value kEmpty{Value::Map{}};
            const bool isRecord = Accept(json.IsMap(), where, "is not a record", repairs);
            Serializer reader(isRecord ? &json : &kEmpty, where, repairs, isRecord);
            Describe(reader, field);
        }
    }

    // `number` is the JSON's, brought into range when that was allowed.
    template <class T>
    static T DecodeNumber(const Value& json, double number, const std::string& where, Repairs* repairs) {
        if constexpr (std::is_same_v<T, float>) {
            // The largest float's shortest text lies a little above it.
            constexpr double kLargest = std::numeric_limits<float>::max();
            Accept(std::abs(number) <= kLargest * (1 + 1e-7), where, "is too large", repairs);
            return ToNumber<float>(number);
        } else {
            using Whole = std::conditional_t<std::is_enum_v<T>, int, T>;
            if (number != json.AsDouble()) return ToNumber<T>(number);  // already noted as out of range
            const std::int64_t whole = json.AsInt64();
            const bool fits = static_cast<double>(whole) == number && std::in_range<Whole>(whole);
            if (Accept(fits, where, "is not a whole number that fits", repairs)) return static_cast<T>(whole);
            return ToNumber<T>(number);
        }
    }

    const Value* source_;
    std::string where_;
    Repairs* repairs_;
    bool keysExpected_;
    Value::Map written_;
};

}  // namespace Engine
