// Values for a view, and the record of which ones the owner has changed since the view was last updated.
// Nothing is compared: a member is applied because its name was recorded, and as often as it was.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/UI/Props/BoundMember.h"

namespace Framework {

class AStateBase {
public:
    virtual ~AStateBase() = default;

    void SetPropertyChange(std::string name);
    void SetAllPropertyChanged();
    // The next recorded name. Reading past the last one empties the record.
    std::optional<std::string> GetPropertyChange();
    bool IsChanged() const;

    // Empty for a name that is not bound. Nested props and lists are given by address.
    std::any GetValue(const std::string& name);
    // Assigns a bound field of the value's type and records its name; otherwise does nothing.
    void SetValue(const std::string& name, const std::any& value);

    // A shallow copy, which shares the record of changes.
    virtual std::shared_ptr<AStateBase> Clone() const = 0;

    // Shared by all objects of the class: the fields in the order described, then the properties.
    const MemberMap& Members() const;

    int Source = -1;

protected:
    AStateBase() = default;
    AStateBase(const AStateBase&) = default;

    // Records the bound field at this address; an unbound one is plain data.
    void RecordField(const void* address);

private:
    virtual void DescribeMembers(MemberMap& /*members*/) const {}
    const BoundMember* FindMember(const std::string& name) const;

    mutable std::shared_ptr<const MemberMap> propMap;
    std::shared_ptr<std::vector<std::string>> curProptyChangeList = std::make_shared<std::vector<std::string>>();
    int curGetIndex = -1;
};

class PropsBase : public AStateBase {
public:
    std::shared_ptr<AStateBase> Clone() const override { return std::make_shared<PropsBase>(*this); }

    // The list item that a scroll list creates to show these props.
    ComponentFactory ComponentType = nullptr;
};

}  // namespace Framework
