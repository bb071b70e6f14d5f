#include "Framework/UI/Adaptors/WidgetAdaptors.h"

#include <fmt/core.h>

#include <optional>

#include "Framework/Launch/Program.h"
#include "Framework/UI/Props/AdaptorKeys.h"
#include "Framework/UI/ViewBinder.h"

namespace Framework {
namespace {

using namespace AdaptorKeys;

std::optional<std::string> TextForm(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<float>(&value)) return fmt::format("{}", *number);
    return std::nullopt;
}

// The asset that a value is, or is the path of. Nothing for a value of another type; null for a path that fails.
template <class Asset>
std::optional<std::shared_ptr<const Asset>> AssetOf(const std::any& value) {
    if (const auto* path = std::any_cast<std::string>(&value)) return ViewBinder::Load<Asset>(*path);
    if (const auto* asset = std::any_cast<std::shared_ptr<Asset>>(&value)) return *asset;
    return std::nullopt;
}

// Adds the value to the button's listeners, if it is a callback.
void Listen(Button& button, const std::any& value) {
    if (const auto* action = std::any_cast<Action>(&value); action && *action) button.onClick.Add(button, *action);
}

void Listen(IButton& button, const std::any& value) {
    if (const auto* action = std::any_cast<Action>(&value); action && *action) button.onClick.AddListener(*action);
}

}  // namespace

ComponentAdaptor_Text::ComponentAdaptor_Text() {
    Key<Text, std::any>(kText, [](Text& widget, const std::any& value) {
        const auto key = TextForm(value);
        if (!key) return;
        const std::string translation = Service<Program>().GetText(*key);
        widget.text = translation.empty() ? *key : translation;
    });
    Key<Text, Color>(kColor, [](Text& widget, Color color) { widget.color = color; });
}

ComponentAdaptor_Image::ComponentAdaptor_Image() {
    Key<Image, std::any>(kSprite, [](Image& image, const std::any& value) {
        if (const auto sprite = AssetOf<Sprite>(value)) image.sprite = *sprite;
    });
    Key<Image, Color>(kColor, [](Image& image, Color color) { image.color = color; });
    Key<Image, float>(kFillAmount, [](Image& image, float amount) { image.fillAmount = amount; });
}

ComponentAdaptor_Button::ComponentAdaptor_Button() {
    Key<Button, std::any>(kOnClick, [](Button& button, const std::any& value) {
        button.onClick.Clear();
        Listen(button, value);
    });
    Key<Button, std::any>(kAddListener, [](Button& button, const std::any& value) { Listen(button, value); });
    Key<Button, bool>(kInteractable, [](Button& button, bool on) { button.interactable = on; });
}

ComponentAdaptor_IButton::ComponentAdaptor_IButton() {
    Key<IButton, std::any>(kOnClick, [](IButton& button, const std::any& value) {
        button.onClick.RemoveAllListeners();
        Listen(button, value);
    });
    Key<IButton, std::any>(kAddListener, [](IButton& button, const std::any& value) { Listen(button, value); });
}

ComponentAdaptor_Slider::ComponentAdaptor_Slider() {
    Key<Slider, float>(kValue, [](Slider& slider, float value) { slider.SetValue(value); });
}

ComponentAdapter_SketelonData::ComponentAdapter_SketelonData() {
    Key<Skeleton, std::any>(kSkeletonData, [](Skeleton& skeleton, const std::any& value) {
        skeleton.SetRig(AssetOf<Rig>(value).value_or(skeleton.GetRig()));
    });
    Key<Skeleton, std::string>(kSkin, [](Skeleton& skeleton, const std::string& skin) {
        if (!skeleton.GetRig() || skin.empty()) return;
        skeleton.initialSkin = skin;
        skeleton.SetSkin(skin);
    });
    Key<Skeleton, std::string>(kLoopedAnimation, [](Skeleton& skeleton, const std::string& animation) {
        if (skeleton.GetRig() && !animation.empty()) skeleton.Loop(animation);
    });
    Key<Skeleton, std::string>(kSingleAnimation, [](Skeleton& skeleton, const std::string& animation) {
        if (skeleton.GetRig() && !animation.empty()) skeleton.PlayOnce(animation);
    });
}

}  // namespace Framework
