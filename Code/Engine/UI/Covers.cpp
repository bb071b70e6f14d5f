#include "Engine/UI/Covers.h"

namespace Engine {

void Covers::OnEnable() {
    OnDisable();
    const Node* parent = GetNode().Parent();
    if (!parent) return;
    for (const auto& sibling : parent->Children()) {
        if (sibling.get() == &GetNode()) break;
        hidden_.emplace_back(*sibling, sibling->opacity);
        sibling->opacity = 0;
    }
}

void Covers::OnDisable() {
    for (const auto& [sibling, opacity] : hidden_) {
        if (sibling) sibling->opacity = opacity;
    }
    hidden_.clear();
}

}  // namespace Engine
