// Fills the label on its node with the text of a language key, each time the node is shown: `UIText: {key: UI12}`.
#pragma once

#include <string>

#include "Engine/Scene/Behaviour.h"

namespace Game {

class UIText : public Engine::Behaviour {
public:
    void Load(Engine::Settings& settings) override;

    // An empty key leaves the label's text. A label without a font gets the standard one.
    void SetText();
    void SetKey(std::string textKey);

protected:
    void OnEnable() override { SetText(); }

private:
    std::string key;
};

}  // namespace Game
