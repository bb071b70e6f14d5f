// The keys under which the adaptors keep their setters.
#pragma once

namespace Framework::AdaptorKeys {

inline constexpr const char* kEnabled = "enabled";
inline constexpr const char* kActive = "active";
inline constexpr const char* kText = "text";
inline constexpr const char* kColor = "color";
inline constexpr const char* kSprite = "overrideSprite";
inline constexpr const char* kFillAmount = "fillAmount";
inline constexpr const char* kOnClick = "onClick";
inline constexpr const char* kAddListener = "AddListener";
inline constexpr const char* kInteractable = "IsInteractable";
inline constexpr const char* kValue = "value";
inline constexpr const char* kSkeletonData = "skeletonDataAsset";
inline constexpr const char* kSkin = "initialSkinName";
inline constexpr const char* kLoopedAnimation = "AnimationState";
inline constexpr const char* kSingleAnimation = "startingAnimation";
inline constexpr const char* kContents = "Contents";
inline constexpr const char* kShow = "ShowTransform";
inline constexpr const char* kShowChildren = "ShowHideChildByNumber";
inline constexpr const char* kNested = "SetChildValue";
inline constexpr const char* kChildren = "ForeachSetChildValue";

}  // namespace Framework::AdaptorKeys
