#include "Game/World/Shared/WorldParts.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Picture.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"

namespace Game {
namespace {

using namespace Engine;

constexpr Color kMoonlight{0.6941f, 0.8078f, 1, 1};
constexpr ChildPath kSecondGround{1, 1};
constexpr ChildPath kSecondProps{2};
constexpr ChildPath kInsectLand{0};

void Tint(const Node& node) {
    if (auto* picture = node.TryGet<Picture>()) picture->color = kMoonlight;
    if (auto* skeleton = node.TryGet<Skeleton>()) skeleton->color = kMoonlight;
}

}  // namespace

Node& WorldRoot() { return SceneRoot().At("World"); }

Node& Spawn(const std::string& path, Node& parent) {
    const auto source = Resources::Load<Template>(path);
    if (!source) Panic("there is no template " + path);
    return source->Instantiate(parent);
}

Node& SecondIsland() {
    if (Node* existing = WorldRoot().Find("Island2(Clone)")) return *existing;
    Node& island = Spawn("ScenePrefab/Island2", WorldRoot());
    TintByNight(island.Child(kSecondGround));
    TintByNight(island.Child(kSecondProps));
    return island;
}

Node& InsectIsland() {
    if (Node* existing = WorldRoot().Find("insect_island(Clone)")) return *existing;
    Node& island = Spawn("ScenePrefab/insect_island", WorldRoot());
    TintByNight(island.Child(kInsectLand));
    return island;
}

void TintByNight(Node& group) {
    if (!WorldRoot().Child(WorldPart::kNight).Active()) return;
    Tint(group);
    for (const auto& child : group.Children()) Tint(*child);
}

void ShowUnlockHint(Node& sign, bool affordable) {
    constexpr ChildPath kHint{2};
    sign.Child(kHint).SetActive(false);
    sign.Child(kHint).SetActive(true);
    auto& animator = sign.Get<Animator>();
    if (animator.GetFlag("unlock") != affordable) animator.SetFlag("unlock", affordable);
}

}  // namespace Game
