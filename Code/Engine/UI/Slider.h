// Shows a value from 0 to 1 as the fill of an image, and as the place of an optional handle along its parent.
#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Image;

class Slider : public Behaviour {
public:
    float GetValue() const { return value_; }
    void SetValue(float value);

    void Load(Settings& settings) override;

protected:
    void Awake() override { SetValue(value_); }

private:
    float value_ = 0;
    Handle<Image> fill_;
    Handle<Node> handle_;
};

}  // namespace Engine
