// The engine's behaviours, by the names that templates use.
#include "Engine/Scene/Behaviours.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Particles.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Picture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Covers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace Engine {

// Ties each type to the string under which it is registered. The strings equal the class names
// here, but nothing links the two: renaming a class leaves its string as it was, while changing a
// string breaks the templates that use the old one.
void RegisterEngineBehaviours(Behaviours& behaviours) {
    behaviours.Add<Animator>("Animator");
    behaviours.Add<ClipPlayer>("ClipPlayer");
    behaviours.Add<Particles>("Particles");
    behaviours.Add<Skeleton>("Skeleton");
    behaviours.Add<Camera>("Camera");
    behaviours.Add<Picture>("Picture");
    // No header above bears this name; the type arrives through one of the others.
    behaviours.Add<Sort>("Sort");
    behaviours.Add<Collider>("Collider");

    // The interface types. TapArea, ToggleGroup, Row, Column and Grid likewise have no header of
    // their own name in the list above.
    behaviours.Add<Canvas>("Canvas");
    behaviours.Add<Image>("Image");
    behaviours.Add<Text>("Text");
    behaviours.Add<TapArea>("TapArea");
    behaviours.Add<Button>("Button");
    behaviours.Add<Toggle>("Toggle");
    behaviours.Add<ToggleGroup>("ToggleGroup");
    behaviours.Add<Slider>("Slider");
    behaviours.Add<ScrollView>("ScrollView");
    behaviours.Add<Mask>("Mask");
    behaviours.Add<Covers>("Covers");
    behaviours.Add<Row>("Row");
    behaviours.Add<Column>("Column");
    behaviours.Add<Grid>("Grid");
}

}  // namespace Engine
