/*
 * Reads the running game's singletons and scene tree and throws Failure at the first
 * contradiction, so a random game stops close to the step that caused it. CheckInvariants runs the
 * checks in order, from logged errors through balances and coins to the camera and the labels.
 * OpenPopups and IsOnHud sort what is on screen into windows and HUD controls; the camera check
 * relies on the former, and RandomPlayer uses both to find its way back.
 */
#include "Play/Random/Invariants.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Engine/Platform/Platform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Game/Data/CardsData.h"
#include "Game/Data/DataAsset.h"
#include "Game/Managers/GameManager.h"
#include "Game/Managers/GuideManager.h"
#include "Game/World/Camera/CameraFeet.h"
#include "Game/World/Piggy/CoinController.h"
#include "Game/World/Shared/WorldLabels.h"
#include "Game/World/Shared/WorldParts.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace Game;

void CheckBalance(const char* name, double amount) {
    // The test for finiteness is needed besides the sign, because NaN < 0 is false. Zero passes.
    if (!std::isfinite(amount) || amount < 0) throw Failure(fmt::format("{} is {}", name, amount));
}

void CheckBalances() {
    const DataAsset& game = DataAsset::Instance();
    const CardsData& cards = CardsData::Instance();
    CheckBalance("Coin", game.Coin.number);
    CheckBalance("SecCoin", game.SecCoin.number);
    CheckBalance("Heart", game.Heart.number);
    CheckBalance("eHeart", game.eHeart.number);
    CheckBalance("Diamond", game.Diamond);
    CheckBalance("OfflineTime", game.OfflineTime.time);
    CheckBalance("goldtoken", cards.goldtoken);
    CheckBalance("hearttoken", cards.hearttoken);
    CheckBalance("the piggy bank's gold", cards.Piggydata.gold.number);
    // Checked as the room left, so that a full store gives 0 and passes while an overfull one goes
    // negative.
    CheckBalance("the room in the piggy bank", cards.Piggydata.Max - cards.Piggydata.Current);
    CheckBalance("the room for coins on the insect island", cards.Coindata.Max - cards.Coindata.Current);
    CheckBalance("the room's hearts", GameManager::Inst().GetRoomCount());
    for (const int stock : game.CollectItem) CheckBalance("a stock of collectibles", stock);
    for (const int stock : game.PetTools.m_values) CheckBalance("a stock of tools", stock);
    for (const DataAsset::TinyMan& man : game.LToyman) CheckBalance("somebody's energy", man.energy);
}

void CheckIslandCoins() {
    // Coins under the same parent that are not lying are left out, as the saved count is compared
    // with lying ones alone.
    const auto isLying = [](const auto& coin) { return coin->template Get<CoinController>().IsLying(); };
    const auto lying = std::ranges::count_if(WorldRoot().Child(WorldPart::kCoins).Children(), isLying);
    const int counted = CardsData::Instance().Coindata.Current;
    if (lying != counted) throw Failure(fmt::format("{} coins lie on the insect island, not {}", lying, counted));
}

void CheckCamera() {
    const Vec3 place = GameManager::Inst().mCamera->Position();
    // The length is not finite as soon as one coordinate is NaN or infinite, so one test covers
    // all three.
    if (!std::isfinite(Length(place))) throw Failure("the camera is nowhere");
    // The other way round does no harm: a popup takes every drag.
    if (GameManager::Inst().GetCamera().UIOpen && OpenPopups().empty()) {
        throw Failure("the camera is held with no popup open");
    }
}

// What the keeper placed when it last placed the labels, on screen; a pixel's rounding is no overlap. Only what is
// solid, the HUD and the piggy bank, may overlap.
void CheckWorldLabels() {
    constexpr float kDrift = 2;
    const Camera* camera = Camera::Main();
    // Skipped unless the main camera is the one that GameManager holds; without a main camera
    // there is nothing to compare either.
    if (!camera || camera != GameManager::Inst().mCamera->TryGet<Camera>()) return;
    const Rect screen{{}, GetPlatform().screenSize};
    // Both rectangles lose 2 pixels on each side, so an overlap of up to 4 is forgiven: 100-200
    // and 197-300 become 102-198 and 199-298, which are apart.
    const auto shrunk = [](Rect rect) {
        return Rect{rect.min + Vec2{kDrift, kDrift}, rect.max - Vec2{kDrift, kDrift}};
    };
    struct Placed {
        std::string what;
        Rect rect;
        bool solid;
    };
    std::vector<Placed> placed;
    // The panels go in first and each label is added after its own check, so every label meets the
    // HUD and the labels before it, and each pair is compared once.
    for (const Rect& panel : LabelKeeper::PlacedAgainst()) placed.push_back({"the HUD", shrunk(panel), true});
    for (const WorldLabel* label : WorldLabel::All()) {
        const auto& covered = label->Placed();
        // A label that is hidden, has no place yet or lies wholly off screen can cover nothing
        // visible.
        if (!label->Shown() || !covered || !covered->Overlaps(screen)) continue;
        const Placed here{label->GetNode().Path(), shrunk(*covered), label->solid};
        for (const Placed& other : placed) {
            if (!(here.solid && other.solid) && here.rect.Overlaps(other.rect)) {
                throw Failure(fmt::format("{} overlaps {}: ({}, {})-({}, {}) and ({}, {})-({}, {})", here.what,
                                          other.what, here.rect.min.x, here.rect.min.y, here.rect.max.x,
                                          here.rect.max.y, other.rect.min.x, other.rect.min.y, other.rect.max.x,
                                          other.rect.max.y));
            }
        }
        placed.push_back(here);
    }
}

// Leaving out the first letter matches both "Window" and "window", as in "SettingWindow(Clone)".
bool IsWindow(const Node& node) { return node.name.find("indow") != std::string::npos; }

// The HUD is no popup, but has some among its children.
void AddPopups(const Node& window, std::vector<const Node*>& popups) {
    if (!window.Active()) return;
    // The search ends at a window, so windows nested inside it count as part of it and not as
    // further popups.
    if (IsWindow(window)) return popups.push_back(&window);
    for (const auto& part : window.Children()) {
        if (part->Active() && IsWindow(*part)) popups.push_back(part.get());
    }
}

}  // namespace

void CheckInvariants(Driver& driver) {
    // Comes before the check for a started game, so that errors logged during loading are caught
    // too.
    if (const auto errors = driver.Errors(); !errors.empty()) {
        throw Failure(fmt::format("the game logged: {}", fmt::join(errors, "\n")));
    }
    // The world is built while the loading window shows.
    if (!GuideManager::Inst().HasStarted()) return;
    CheckBalances();
    CheckIslandCoins();
    CheckCamera();
    CheckWorldLabels();
}

// Follows the order of the layers and of their children, so back() is the window in front. The
// pointers belong to the scene and must not be kept once the game plays on, since a window may be
// destroyed.
std::vector<const Node*> OpenPopups() {
    std::vector<const Node*> popups;
    for (const auto& layer : SceneRoot().At("UIRoot").Children()) {
        for (const auto& window : layer->Children()) AddPopups(*window, popups);
    }
    return popups;
}

bool IsOnHud(const std::string& path) {
    // The slash after Top and Bottom limits this to nodes inside them:
    // "MainGameUI(Clone)/Top/BG/setting" is on the HUD, "MainGameUI(Clone)/QuestWindow/BG/Button"
    // is not.
    return path.find("MainGameUI(Clone)/Top/") != path.npos || path.find("MainGameUI(Clone)/Bottom/") != path.npos;
}

}  // namespace Playtest
