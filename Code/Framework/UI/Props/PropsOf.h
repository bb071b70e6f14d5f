// The base of a props class P, which lists its bound members in `static void Describe(Bindings<P>& bind)`.
#pragma once

#include <memory>
#include <utility>

#include "Framework/UI/Props/Bindings.h"

namespace Framework {

template <class P>
class PropsOf : public PropsBase {
public:
    // Assigns a member and records the change, which the next `SetProps` shows.
    template <class T, class V>
    void Set(T P::*field, V&& value) {
        Change(field) = std::forward<V>(value);
    }

    // Records a change and gives the member to make it in. A change to an entry shows only when its list is recorded
    // too: `Props->Change(&P::rows)[i].Set(&Row::cost, text)`.
    template <class T>
    T& Change(T P::*field) {
        T& member = static_cast<P&>(*this).*field;
        RecordField(&member);
        return member;
    }

    std::shared_ptr<AStateBase> Clone() const override { return std::make_shared<P>(static_cast<const P&>(*this)); }

private:
    void DescribeMembers(MemberMap& members) const override {
        Bindings<P> bind(members);
        P::Describe(bind);
    }
};

}  // namespace Framework
