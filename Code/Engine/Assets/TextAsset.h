// An asset that is used as it was packed: a language file, a JSON document, a font face.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct TextAsset {
    static constexpr std::string_view kExtension = ".bytes";
    static std::shared_ptr<TextAsset> Decode(std::string bytes) {
        return std::make_shared<TextAsset>(TextAsset{std::move(bytes)});
    }

    std::string text;
};

}  // namespace Engine
