// What buttons and toggles share: they take the taps on their node's rectangle, sink with their children while they
// are pressed, and can be switched off.
#pragma once

#include "Engine/Input/PointerHandler.h"
#include "Engine/UI/TapArea.h"

namespace Engine {

class Control : public TapArea, public PointerHandler {
public:
    // A control that is not interactable still keeps taps from what lies behind it.
    bool interactable = true;

    void Load(Settings& settings) override;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Rise(); }
    void OnPointerExit(const PointerEvent&) override { Rise(); }
    void OnPointerClick(const PointerEvent&) override;

protected:
    virtual void Tapped() = 0;
    // Stretched over its parent. Unless its template says otherwise, such a control keeps its look.
    bool IsBackdrop() const;
    void OnDisable() override { Rise(); }

private:
    void Rise();

    bool sinks_ = true;
};

}  // namespace Engine
