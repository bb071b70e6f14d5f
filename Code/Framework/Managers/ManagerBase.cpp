/*
 * Keeps each manager's registry of classes in two maps, one by number and one by name. `CheckType`
 * fills them from the attributes during launch, and the lookups read them afterwards.
 * `GetClassData` returns null quietly for an unknown tag, while `Resolve`, which stands behind
 * `CreateInstance`, also logs an error.
 */
#include "Framework/Managers/ManagerBase.h"

#include <fmt/format.h>

#include "Framework/Tools/Strings.h"
#include "Framework/Tools/VnDebug.h"

namespace Framework {
namespace {

// The pointer leads into the map and survives later insertions; registering the same tag again
// changes the record it points to.
template <class Tag>
const ClassData* Find(const std::map<Tag, ClassData>& registry, const Tag& tag) {
    const auto found = registry.find(tag);
    return found == registry.end() ? nullptr : &found->second;
}

// `wanted` serves only the error message; whether the class fits that type is found out when it is
// made.
template <class Tag>
const ClassData* FindOrReport(const std::map<Tag, ClassData>& registry, const Tag& tag, std::type_index wanted) {
    const ClassData* data = Find(registry, tag);
    if (!data) VnDebug::LogError(fmt::format("没有找到:{} -{}", tag, NameOf(wanted)));
    return data;
}

}  // namespace

void IMgr::CheckType(const ClassType& type) {
    const auto& attribute = type.Attribute;
    if (!attribute || !Takes(*attribute)) return;
    // A number tag takes precedence over a name. An attribute with neither, such as one built with
    // `kNoTag`, registers nothing.
    if (attribute->IntTag != ManagerAtrribute::kNoTag) {
        SaveAttribute(attribute->IntTag, {attribute, type});
    } else if (attribute->Tag) {
        SaveAttribute(*attribute->Tag, {attribute, type});
    }
}

void IMgr::SaveAttribute(int tag, const ClassData& data) { ClassDataMap_IntKey.insert_or_assign(tag, data); }

void IMgr::SaveAttribute(const std::string& tag, const ClassData& data) {
    ClassDataMap_StringKey.insert_or_assign(tag, data);
}

const ClassData* IMgr::GetClassData(int tag) const { return Find(ClassDataMap_IntKey, tag); }

const ClassData* IMgr::GetClassData(const std::string& tag) const { return Find(ClassDataMap_StringKey, tag); }

// Searches one by one through what `GetAllClassDatas` gives, so named classes are considered only
// while no number tag is registered.
const ClassData* IMgr::GetClassData(std::type_index type) const {
    for (const ClassData* data : GetAllClassDatas())
        if (data->Type.Id == type) return data;
    return nullptr;
}

// The maps are sorted, so tags 7, 2 and 5 come out as 2, 5, 7, whatever the order of registration.
std::vector<const ClassData*> IMgr::GetAllClassDatas() const {
    std::vector<const ClassData*> records;
    for (const auto& [tag, data] : ClassDataMap_IntKey) records.push_back(&data);
    if (!records.empty()) return records;
    for (const auto& [tag, data] : ClassDataMap_StringKey) records.push_back(&data);
    return records;
}

const ClassData* IMgr::Resolve(int tag, std::type_index wanted) const {
    return FindOrReport(ClassDataMap_IntKey, tag, wanted);
}

const ClassData* IMgr::Resolve(const std::string& tag, std::type_index wanted) const {
    return FindOrReport(ClassDataMap_StringKey, tag, wanted);
}

}  // namespace Framework
