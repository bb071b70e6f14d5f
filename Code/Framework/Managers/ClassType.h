// A class as the registration tables list it: its name, its attribute and how to make one.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Framework/Basics.h"

namespace Framework {

// Marks a class for the manager that takes attributes of this kind, under a number or a name.
struct ManagerAtrribute {
    static constexpr int kNoTag = -1;

    explicit ManagerAtrribute(int intTag) : IntTag(intTag) {}
    explicit ManagerAtrribute(std::string tag) : Tag(std::move(tag)) {}
    virtual ~ManagerAtrribute() = default;

    int IntTag = kNoTag;
    std::optional<std::string> Tag;
};

struct ClassType {
    using Arguments = std::vector<std::any>;

    // Null when the class is no T.
    template <class T>
    std::unique_ptr<T> Make(const Arguments& arguments = {}) const {
        std::unique_ptr<Object> made = Create(arguments);
        return std::unique_ptr<T>(dynamic_cast<T*>(made.get()) ? static_cast<T*>(made.release()) : nullptr);
    }

    std::type_index Id;
    std::shared_ptr<const ManagerAtrribute> Attribute;
    // Null when the class has no constructor for these arguments.
    std::unique_ptr<Object> (*Create)(const Arguments& arguments);
};

// Lists class C, which is made without arguments or with one of each of the `Parameters`.
template <class C, class... Parameters, class A>
ClassType Class(A attribute) {
    const auto create = [](const ClassType::Arguments& arguments) -> std::unique_ptr<Object> {
        if constexpr (std::is_default_constructible_v<C>) {
            if (arguments.empty()) return std::make_unique<C>();
        }
        if (arguments.size() != sizeof...(Parameters)) return nullptr;
        return [&]<std::size_t... I>(std::index_sequence<I...>)->std::unique_ptr<Object> {
            if (!(std::any_cast<Parameters>(&arguments[I]) && ...)) return nullptr;
            return std::make_unique<C>(std::any_cast<Parameters>(arguments[I])...);
        }
        (std::index_sequence_for<Parameters...>());
    };
    return {typeid(C), std::make_shared<A>(std::move(attribute)), create};
}

}  // namespace Framework
