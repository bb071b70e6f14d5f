/*
 * Turns the values of a map into typed targets, and logs those that do not fit. Each Read and
 * ReadPoint goes through Take, which notes the address of the value it looked up. ReportUnread
 * compares the map's members with these notes, so it belongs after the last read. The map and the
 * node are held by reference and the source as a view, so they must outlive the object.
 */
#include "Engine/Scene/Settings.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr std::array<std::pair<std::string_view, Vec2>, 9> kNamedPoints{{
    {"topLeft", {0, 1}},
    {"top", {0.5f, 1}},
    {"topRight", {1, 1}},
    {"left", {0, 0.5f}},
    {"center", {0.5f, 0.5f}},
    {"right", {1, 0.5f}},
    {"bottomLeft", {0, 0}},
    {"bottom", {0.5f, 0}},
    {"bottomRight", {1, 0}},
}};

bool IsBool(const Value& value) { return value.IsBool(); }
bool IsNumber(const Value& value) { return value.IsNumber(); }
bool IsText(const Value& value) { return value.IsString() || value.IsNumber(); }

bool IsNumbers(const Value& value, size_t fewest, size_t most) {
    const size_t count = value.Items().size();
    return count >= fewest && count <= most && std::ranges::all_of(value.Items(), IsNumber);
}

bool IsVec2(const Value& value) { return value.IsNumber() || IsNumbers(value, 2, 2); }
bool IsVec3(const Value& value) { return IsNumbers(value, 2, 3); }
bool IsColor(const Value& value) { return ParseColor(value.AsString()) || IsNumbers(value, 3, 4); }

}  // namespace

Settings::Settings(const Value& properties, Node& node, std::string_view source)
    : properties_(properties), node_(node), source_(source) {}

const Value& Settings::Take(std::string_view key) { return *read_.emplace_back(&properties_[key]); }

const Value* Settings::TakeIf(std::string_view key, bool (*fits)(const Value&), std::string_view problem) {
    const Value& value = Take(key);
    // An absent key is null and passes without a word; Expect, and so the log, is reached only by
    // a value that is there.
    return !value.IsNull() && Expect(key, fits(value), problem) ? &value : nullptr;
}

bool Settings::Read(std::string_view key, bool& target) {
    const Value* value = TakeIf(key, IsBool, "must be true or false");
    if (value) target = value->AsBool();
    return value != nullptr;
}

bool Settings::Read(std::string_view key, int& target) {
    // A whole number that an int cannot hold is refused as a text would be, never cut down to another.
    const auto fits = [](const Value& value) {
        return !value.IsInteger() ? value.IsNumber() : value.ToInt() != std::nullopt;
    };
    const Value* value = TakeIf(key, fits, "must be a whole number");
    if (value) target = value->AsInt();
    return value != nullptr;
}

bool Settings::Read(std::string_view key, float& target) {
    const Value* value = TakeIf(key, IsNumber, "must be a number");
    if (value) target = value->AsFloat();
    return value != nullptr;
}

bool Settings::Read(std::string_view key, std::string& target) {
    const Value* value = TakeIf(key, IsText, "must be a text");
    if (value) target = value->IsString() ? value->AsString() : value->Dump();
    return value != nullptr;
}

bool Settings::Read(std::string_view key, Vec2& target) {
    const Value* value = TakeIf(key, IsVec2, "must be a number or [x, y]");
    // A lone number has no elements, so both components fall back to it: 2 gives (2, 2). For a
    // list, IsVec2 has already made sure of both elements.
    if (value) target = {(*value)[0].AsFloat(value->AsFloat()), (*value)[1].AsFloat(value->AsFloat())};
    return value != nullptr;
}

bool Settings::Read(std::string_view key, Vec3& target) {
    const Value* value = TakeIf(key, IsVec3, "must be [x, y] or [x, y, z]");
    // With [x, y] the third element is missing, so z becomes the default of AsFloat and not the z
    // that the target had.
    if (value) target = {(*value)[0].AsFloat(), (*value)[1].AsFloat(), (*value)[2].AsFloat()};
    return value != nullptr;
}

bool Settings::Read(std::string_view key, Color& target) {
    const Value* value = TakeIf(key, IsColor, "must be a colour");
    if (!value) return false;
    const Value& list = *value;
    // A list of three numbers gets an alpha of 1.
    target = ParseColor(value->AsString())
                 .value_or(Color{list[0].AsFloat(), list[1].AsFloat(), list[2].AsFloat(), list[3].AsFloat(1)});
    return true;
}

bool Settings::Read(std::string_view key, Handle<Node>& target) {
    std::string path;
    if (!Read(key, path)) return false;
    // Unlike an absent key, a path that finds nothing does change the target: it is emptied before
    // the problem is logged.
    target = node_.Find(path);
    return Expect(key, static_cast<bool>(target), "names no node");
}

bool Settings::ReadPoint(std::string_view key, Vec2& target) {
    const Value& point = Take(key);
    if (point.IsNull()) return false;
    if (!point.IsString()) {
        // Elements are optional, and those after the second are ignored: [0.2] on a target of
        // (0.5, 0.5) gives (0.2, 0.5). ReadRectangle relies on this for anchors of four numbers.
        target = {point[0].AsFloat(target.x), point[1].AsFloat(target.y)};
        return true;
    }
    const auto* named = std::ranges::find(kNamedPoints, point.AsString(), &std::pair<std::string_view, Vec2>::first);
    if (named != kNamedPoints.end()) target = named->second;
    return Expect(key, named != kNamedPoints.end(), "is not a known point");
}

bool Settings::Expect(std::string_view key, bool holds, std::string_view problem) const {
    if (!holds) LogError("{}: \"{}\" of {} {}", source_, key, node_.name, problem);
    return holds;
}

void Settings::ReportUnread() const {
    for (const auto& [key, value] : properties_.Members()) {
        // Compares addresses, not contents, so an unread key is found even if its value equals
        // that of a key that was read.
        Expect(key, std::ranges::find(read_, &value) != read_.end(), "is not a known property");
    }
}

}  // namespace Engine
