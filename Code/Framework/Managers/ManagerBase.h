// The base of every manager: one instance, made on first use; a registry of the classes that carry the manager's
// attribute; and the hooks `Init` and `Start`, which the launcher runs once the registries are filled.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Runtime.h"
#include "Framework/Managers/ClassType.h"

namespace Framework {

struct ClassData {
    std::shared_ptr<const ManagerAtrribute> Attribute;
    ClassType Type;
};

// What all managers share, and what the launcher drives them through.
class IMgr : public Object {
public:
    virtual void Init() {}
    virtual void Start() {}

    // Registers the class if it carries this manager's attribute. A later class replaces one with the same tag.
    void CheckType(const ClassType& type);
    void SaveAttribute(int tag, const ClassData& data);
    void SaveAttribute(const std::string& tag, const ClassData& data);

    const ClassData* GetClassData(int tag) const;
    const ClassData* GetClassData(const std::string& tag) const;
    const ClassData* GetClassData(std::type_index type) const;
    template <class T>
    const ClassData* GetClassData() const {
        return GetClassData(std::type_index(typeid(T)));
    }

    // The records under number tags or, when there is none, those under names.
    std::vector<const ClassData*> GetAllClassDatas() const;

    // `key` is a record or a tag. Null when there is no such record, or its class is no T.
    template <class T, class Key, class... Arguments>
    std::unique_ptr<T> CreateInstance(const Key& key, const Arguments&... arguments) const {
        const ClassData* data = Resolve(key, typeid(T));
        return data ? data->Type.Make<T>({std::any(arguments)...}) : nullptr;
    }

private:
    virtual bool Takes(const ManagerAtrribute& attribute) const = 0;

    static const ClassData* Resolve(const ClassData& data, std::type_index /*wanted*/) { return &data; }
    const ClassData* Resolve(int tag, std::type_index wanted) const;
    const ClassData* Resolve(const std::string& tag, std::type_index wanted) const;

    std::map<int, ClassData> ClassDataMap_IntKey;
    std::map<std::string, ClassData> ClassDataMap_StringKey;
};

// T is the manager itself and V its attribute.
template <class T, class V>
class ManagerBase : public IMgr {
public:
    static T& Inst() { return Service<T>(); }

private:
    bool Takes(const ManagerAtrribute& attribute) const final { return dynamic_cast<const V*>(&attribute) != nullptr; }
};

}  // namespace Framework
