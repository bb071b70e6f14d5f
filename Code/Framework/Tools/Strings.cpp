/*
 * Edits text passed by value and turns type ids into readable class names, where NameOf shortens
 * what FullNameOf returns.
 */
#include "Framework/Tools/Strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Framework {

std::string ToLower(std::string text) {
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so replacing "a" with "aa" comes to an end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string FullNameOf(std::type_index type) {
    // The demangler allocates with malloc, so free has to release the name. On failure it returns
    // null and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string NameOf(std::type_index type) {
    const std::string name = FullNameOf(type);
    // Searching back from the first '<' skips scopes inside template arguments: A::B<C::D> gives
    // B<C::D>.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Framework
