// Layouts place the active children of their node, whenever the scene is drawn or hit-tested. Code that reads a place
// or a size right after changing the children calls Arrange itself.
#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/Visual.h"

namespace Engine {

class Layout : public Arranger {
public:
    struct Padding {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    Vec2 spacing;
    Padding padding;
    Vec2 align{0.5f, 0.5f};  // where the children gather in the node; (0, 0) is its bottom left
    bool fit = false;        // the node takes the children's size: a row their width, the others their height

    void Load(Settings& settings) override;
    void Arrange() final;

protected:
    // `axis` is the one along which the layout grows.
    explicit Layout(float Vec2::*axis) : axis_(axis) {}

    // Gives each child its top left corner, measured right and down from that of the block they make up together, and
    // returns the block's size. By default they are lined up along the axis.
    virtual Vec2 Place(const std::vector<Node*>& children, std::vector<Vec2>& corners);

private:
    float Vec2::*axis_;
};

// From left to right.
class Row : public Layout {
public:
    Row() : Layout(&Vec2::x) {}
};

// From top to bottom.
class Column : public Layout {
public:
    Column() : Layout(&Vec2::y) {}
};

// Equal cells, row by row from the top left. The children take the size of a cell.
class Grid : public Layout {
public:
    Grid() : Layout(&Vec2::y) {}

    Vec2 cell{100, 100};
    int columns = 0;  // 0: as many as fit

    void Load(Settings& settings) override;

private:
    Vec2 Place(const std::vector<Node*>& children, std::vector<Vec2>& corners) override;
};

}  // namespace Engine
