#include "Framework/UI/Props/AStateBase.h"

#include <algorithm>

#include "Framework/UI/Props/StateFactory.h"

namespace Framework {
namespace {

struct ReadField {
    std::any operator()(PropsBase* nested) const { return nested; }
    std::any operator()(PropsItems* list) const { return list; }
    std::any operator()(auto* field) const { return *field; }
};

struct WriteField {
    bool operator()(PropsBase* /*nested*/) const { return false; }
    bool operator()(PropsItems* /*list*/) const { return false; }
    template <class T>
    bool operator()(T* field) const {
        const T* given = std::any_cast<T>(&value);
        if (given) *field = *given;
        return given != nullptr;
    }

    const std::any& value;
};

}  // namespace

void AStateBase::SetPropertyChange(std::string name) { curProptyChangeList->push_back(std::move(name)); }

void AStateBase::SetAllPropertyChanged() {
    curProptyChangeList->clear();
    for (const BoundMember& member : Members()) SetPropertyChange(member.name);
}

std::optional<std::string> AStateBase::GetPropertyChange() {
    if (++curGetIndex < std::ssize(*curProptyChangeList)) return (*curProptyChangeList)[curGetIndex];
    curGetIndex = -1;
    curProptyChangeList->clear();
    return std::nullopt;
}

bool AStateBase::IsChanged() const {
    return !curProptyChangeList->empty() && curGetIndex < std::ssize(*curProptyChangeList);
}

std::any AStateBase::GetValue(const std::string& name) {
    const BoundMember* member = FindMember(name);
    if (!member) return {};
    return member->field ? std::visit(ReadField(), member->field(*this)) : member->getter(*this);
}

void AStateBase::SetValue(const std::string& name, const std::any& value) {
    const BoundMember* member = FindMember(name);
    if (member && member->field && std::visit(WriteField{value}, member->field(*this))) SetPropertyChange(name);
}

const MemberMap& AStateBase::Members() const {
    if (!propMap) propMap = StateFactory::GetCache(typeid(*this));
    if (!propMap) {
        MemberMap members;
        DescribeMembers(members);
        std::stable_partition(members.begin(), members.end(),
                              [](const BoundMember& member) { return member.field != nullptr; });
        propMap = std::make_shared<const MemberMap>(std::move(members));
        StateFactory::AddCache(typeid(*this), propMap);
    }
    return *propMap;
}

void AStateBase::RecordField(const void* address) {
    const auto isWanted = [address](const void* field) { return field == address; };
    for (const BoundMember& member : Members())
        if (member.field && std::visit(isWanted, member.field(*this))) SetPropertyChange(member.name);
}

const BoundMember* AStateBase::FindMember(const std::string& name) const {
    const MemberMap& members = Members();
    const auto found = std::ranges::find(members, name, &BoundMember::name);
    return found == members.end() ? nullptr : &*found;
}

}  // namespace Framework
