#include "Engine/UI/Covers.h"

#include "Engine/Scene/Settings.h"

namespace Engine {

void Covers::Load(Settings& settings) { settings.Read("parents", parents_); }

void Covers::OnEnable() {
    OnDisable();
    const Node* node = &GetNode();
    for (int level = 0; level <= parents_ && node->Parent(); ++level, node = node->Parent()) {
        for (const auto& sibling : node->Parent()->Children()) {
            if (sibling.get() == node) break;
            hidden_.emplace_back(*sibling, sibling->opacity);
            sibling->opacity = 0;
        }
    }
}

void Covers::OnDisable() {
    for (const auto& [sibling, opacity] : hidden_) {
        if (sibling) sibling->opacity = opacity;
    }
    hidden_.clear();
}

}  // namespace Engine
