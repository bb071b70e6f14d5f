// The behaviours that the draw list looks for as it walks the scene. Those that paint are in Drawable.h; these decide
// where, in which order and within which bounds the things under them are painted.
#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Visual : public Behaviour {
public:
    enum class Role { Paints, Arranges, Sorts, Clips, Hosts };

    Role GetRole() const { return role_; }
    // Called whenever the scene is drawn or hit-tested, before the node's place is read: layout is done here.
    virtual void Arrange() {}

protected:
    explicit Visual(Role role) : role_(role) { visual_ = this; }

private:
    Role role_;
};

// Only lays out its node or the node's children.
class Arranger : public Visual {
protected:
    Arranger() : Visual(Role::Arranges) {}
};

// Cuts what lies under its node to the node's rectangle.
class Clipper : public Visual {
protected:
    Clipper() : Visual(Role::Clips) {}
};

// The root of a tree of widgets, which are drawn in tree order and at one art unit to a local unit.
class Surface : public Visual {
public:
    static constexpr int kWorldOrder = 50;

    bool screen = false;      // world positions under it are screen pixels, and it lies over the whole world
    int order = kWorldOrder;  // among the screen's surfaces, or else as a Sort's

protected:
    Surface() : Visual(Role::Hosts) {}
};

// Makes what lies under its node one layer of the world: drawn by order, and among equals the lower node in front.
class Sort : public Visual {
public:
    Sort() : Visual(Role::Sorts) {}
    void Load(Settings& settings) override;

    int order = 0;
};

}  // namespace Engine
