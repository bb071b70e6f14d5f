// A font: the resource paths of its faces, in the order of SystemLanguage. A character is taken from the first face,
// else from the current language's, else from any that has it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class SystemLanguage;

struct Font {
    static constexpr std::string_view kExtension = ".font";
    static std::shared_ptr<Font> Decode(std::string bytes);

    // Chinese characters are drawn differently from one country to the next: the game says whose forms it wants.
    static void SetLanguage(SystemLanguage language);

    std::vector<std::string> faces;
};

}  // namespace Engine
