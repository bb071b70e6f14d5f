// The adaptors that drive a widget.
#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/Adaptors/AComponentAdaptor.h"
#include "Framework/UI/Widgets/IButton.h"

namespace Framework {

struct ComponentAdaptor_Text : WidgetAdaptor<Text> {
    ComponentAdaptor_Text();
};

struct ComponentAdaptor_Image : WidgetAdaptor<Image> {
    ComponentAdaptor_Image();
};

struct ComponentAdaptor_Button : WidgetAdaptor<Button> {
    ComponentAdaptor_Button();
};

struct ComponentAdaptor_IButton : WidgetAdaptor<IButton> {
    ComponentAdaptor_IButton();
};

struct ComponentAdaptor_Slider : WidgetAdaptor<Slider> {
    ComponentAdaptor_Slider();
};

struct ComponentAdapter_SketelonData : WidgetAdaptor<Skeleton> {
    ComponentAdapter_SketelonData();
};

}  // namespace Framework
