/*
 * Turns a parsed list into a font's face paths, and hands the language choice to the shared
 * Glyphs.
 */
#include "Engine/Render/Font.h"

#include "Engine/Core/Value.h"
#include "Engine/Render/Glyphs.h"
#include "Engine/Runtime.h"

namespace Engine {

std::shared_ptr<Font> Font::Decode(std::string bytes) {
    const auto list = Value::Parse(bytes);
    // So a decoded font has at least one face.
    if (!list || list->Items().empty()) return nullptr;
    auto font = std::make_shared<Font>();
    for (const Value& face : list->Items()) font->faces.push_back(face.AsString());
    return font;
}

void Font::SetLanguage(SystemLanguage language) { Service<Glyphs>().language = language; }

}  // namespace Engine
