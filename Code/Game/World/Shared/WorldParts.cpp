/*
 * Finds or makes nodes under the scene's world and dresses them for the night. The islands are
 * looked up by name before they are spawned, so that later calls give the same node, and whatever
 * is spawned straight under the root passes through the night tint on its way to the caller.
 */
#include "Game/World/Shared/WorldParts.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"

namespace Game {
namespace {

using namespace Engine;

// Moonlight: darker all over and least so in blue, to suit the night sky. What gives light of its own keeps it.
constexpr Color kMoonlight{0.56f, 0.62f, 0.88f, 1};

void LightUp(Node& part) {
    if (part.name == "nightLights") part.SetActive(true);
    for (const auto& child : part.Children()) LightUp(*child);
}

}  // namespace

Node& WorldRoot() { return SceneRoot().At("World"); }

Node& Spawn(const std::string& path, Node& parent) {
    const auto source = Resources::Load<Template>(path);
    if (!source) Stop("The package lacks the template " + path);
    Node& made = source->Instantiate(parent);
    // A parent deeper in the world fails this comparison of addresses, and what is made there
    // keeps its own tint.
    if (&parent == &WorldRoot()) TintByNight(made);
    return made;
}

Node& SecondIsland() {
    // The name must match the one that the instance carries, or each call would make another
    // island.
    if (Node* existing = WorldRoot().Find("Island2(Clone)")) return *existing;
    return Spawn("ScenePrefab/Island2", WorldRoot());
}

Node& InsectIsland() {
    if (Node* existing = WorldRoot().Find("insect_island(Clone)")) return *existing;
    return Spawn("ScenePrefab/insect_island", WorldRoot());
}

void TintByNight(Node& part) {
    if (!WorldRoot().Child(WorldPart::kNight).Active()) return;
    part.tint = kMoonlight;
    LightUp(part);
}

void ShowUnlockHint(Node& sign, bool affordable) {
    constexpr ChildPath kHint{2};
    sign.Child(kHint).SetActive(false);
    sign.Child(kHint).SetActive(true);
    auto& animator = sign.Get<Animator>();
    if (animator.GetFlag("unlock") != affordable) animator.SetFlag("unlock", affordable);
}

}  // namespace Game
