// An SVG file, from which single groups are cut as self-contained pictures.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Packer/Palette.h"
#include "Packer/Picture.h"

namespace Packer {

struct Element {
    // Empty when it has no such attribute.
    std::string Attribute(const std::string& name) const;

    std::string tag;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    int line = 1;
};

class Drawing {
public:
    // What applies to every drawing: Art/style.css and the definitions of Art/shared.svg.
    static Drawing Shared(const std::filesystem::path& content);

    // `shared` must outlive the drawing.
    Drawing(const std::filesystem::path& file, const Drawing& shared);
    Drawing(Drawing&&) = default;

    const Element& Root() const { return root_; }
    Location Where(const Element& element) const { return {file_, element.line}; }
    // The top-level elements that have the attribute, such as "data-part".
    std::vector<const Element*> Groups(const std::string& attribute) const;

    // One top-level element, or the root, in place. Its own data-palette and the root's lie under the given one.
    Picture Cut(const Element& group, const Palette& palette = {}) const;

private:
    struct Uses;

    Drawing() = default;
    void Read(const std::filesystem::path& file);
    void Index(const Element& element);
    void Write(const Element& element, std::string& out, Uses& uses) const;
    std::string Link(const std::string& id, const Element& from, Uses& uses) const;
    std::string LinkUrls(std::string text, const Element& from, Uses& uses) const;
    std::string UniqueId(const std::string& id) const;

    std::string file_;
    Element root_;
    std::string css_;  // escaped for XML
    std::map<std::string, const Element*> ids_;
    const Drawing* shared_ = nullptr;
};

// One picture of a composition, placed by the matrix (a b c d e f) of SVG.
struct Layer {
    Picture picture;
    double matrix[6] = {1, 0, 0, 1, 0, 0};
    double opacity = 1;
    double tint[3] = {1, 1, 1};
};

// Lays the pictures over each other, the first at the back. They stay vectors, so the result is sharp at any size.
Picture Compose(const std::vector<Layer>& layers);

}  // namespace Packer
