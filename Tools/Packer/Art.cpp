/*
 * Turns SVG drawings into sprite sources and adds them to the package. PackArt walks the files and
 * hands each to ReadSprites, which yields one sprite for each marked group or, when there are
 * none, one for the whole drawing. ReadSprite reads the attributes of both kinds, and malformed
 * numbers or boxes throw an Error that names the place in the drawing.
 */
#include "Packer/Art.h"

#include <algorithm>
#include <sstream>

namespace Packer {
namespace {

// Empty when the attribute is absent.
std::vector<double> Numbers(const Drawing& drawing, const Element& element, const std::string& name, size_t count) {
    std::string text = element.Attribute(name);
    if (text.empty()) return {};
    // Commas and spaces both separate numbers, so "0,0 24,24" reads as four.
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> numbers;
    for (double number = 0; in >> number;) numbers.push_back(number);
    // Reading stops early at anything that is not a number, and then the end is not reached: "1 2
    // x" fails even where two numbers are wanted.
    if (!in.eof() || numbers.size() != count) {
        throw Error(drawing.Where(element), name + " must hold " + std::to_string(count) + " number(s)");
    }
    return numbers;
}

std::optional<Box> ReadBox(const Drawing& drawing, const Element& element, const std::string& name) {
    const std::vector<double> box = Numbers(drawing, element, name, 4);
    if (box.empty()) return std::nullopt;
    if (box[2] <= 0 || box[3] <= 0) throw Error(drawing.Where(element), name + " must have a width and a height");
    return Box{box[0], box[1], box[2], box[3]};
}

SpriteSource ReadSprite(const Drawing& drawing, const Element& group, const std::string& path,
                        const std::string& defaultAtlas) {
    // The group's own attribute wins and the root's is the default for the sheet, decided for each
    // attribute separately. The slice below is read from the group alone.
    const auto holderOf = [&](const char* name) -> const Element& {
        return group.Attribute(name).empty() ? drawing.Root() : group;
    };
    SpriteSource sprite{path, holderOf("data-atlas").Attribute("data-atlas"), drawing.Cut(group)};
    if (sprite.atlas.empty()) sprite.atlas = defaultAtlas;
    Picture& picture = sprite.picture;
    picture.box = ReadBox(drawing, holderOf("data-box"), "data-box");
    picture.style = ParseStyle(holderOf("data-style").Attribute("data-style"), picture.where);
    // Runs once or not at all, so without the attribute the picture keeps its default density.
    for (const double density : Numbers(drawing, holderOf("data-density"), "data-density", 1)) {
        if (density <= 0) throw Error(picture.where, "data-density must be above 0");
        picture.density = density;
    }
    const std::vector<double> slice = Numbers(drawing, group, "data-slice", sprite.slice.size());
    std::ranges::copy(slice, sprite.slice.begin());
    // A sliced sprite gets no margin.
    picture.margin = slice.empty();
    return sprite;
}

}  // namespace

// Cuts before the second slash: "a/b/c" gives "a/b". A path with fewer than two slashes comes back
// whole, since substr then runs to the end.
std::string DefaultAtlas(const std::string& path) { return path.substr(0, path.find('/', path.find('/') + 1)); }

std::vector<SpriteSource> ReadSprites(const std::filesystem::path& file, const std::string& name,
                                      const Drawing& shared) {
    const Drawing drawing(file, shared);
    const std::string atlas = DefaultAtlas(name);
    std::vector<SpriteSource> sprites;
    for (const Element* group : drawing.Groups("data-sprite")) {
        sprites.push_back(ReadSprite(drawing, *group, name + "/" + group->Attribute("data-sprite"), atlas));
    }
    // A sheet needs no viewBox, as its groups are cut out one by one.
    if (!sprites.empty()) return sprites;

    SpriteSource whole = ReadSprite(drawing, drawing.Root(), name, atlas);
    const std::optional<Box> view = ReadBox(drawing, drawing.Root(), "viewBox");
    if (!view) throw Error(whole.picture.where, "a drawing needs a viewBox, or groups with data-sprite");
    // The viewBox replaces any data-box that ReadSprite took from the root.
    whole.picture.box = view;
    // The frame has the size of the view with its centre at the origin: a view of 100 by 60 gives
    // -50, -30, 100, 60.
    whole.picture.frame = Box{-view->width / 2, -view->height / 2, view->width, view->height};
    return {whole};
}

void PackArt(Job& job) {
    job.ForEachFile("Art", ".svg", [&](const std::filesystem::path& file) {
        const std::string name = job.NameOf(file, "Art");
        // This drawing gives no sprites of its own.
        if (name == "shared") return;
        for (SpriteSource& sprite : ReadSprites(file, name, job.sharedArt)) job.package.Add(std::move(sprite));
    });
}

}  // namespace Packer
