// Where things lie under the scene's node "World", and the islands that join it as the game goes on.
#pragma once

#include <string>

#include "Engine/Scene/Node.h"

namespace Game {

// Child positions from the world's root.
namespace WorldPart {
inline constexpr Engine::ChildPath kFirstIsland{0};
inline constexpr Engine::ChildPath kCanWeeds{0, 0, 10};
inline constexpr Engine::ChildPath kButterfly{0, 3, 0};
inline constexpr Engine::ChildPath kDragonfly{0, 3, 1};
inline constexpr Engine::ChildPath kLadybird{0, 3, 2};
inline constexpr Engine::ChildPath kBee{0, 3, 3};
inline constexpr Engine::ChildPath kBalloon{0, 3, 4};
inline constexpr Engine::ChildPath kFirstGrid{0, 4};
inline constexpr Engine::ChildPath kPartyPlace{0, 4, 0};
inline constexpr Engine::ChildPath kRepairArea{0, 5};
inline constexpr Engine::ChildPath kShip{0, 6};
inline constexpr Engine::ChildPath kTelescope{0, 8};
inline constexpr Engine::ChildPath kBuildings{1};
inline constexpr Engine::ChildPath kDecorations{2};
inline constexpr Engine::ChildPath kPeople{3};
inline constexpr Engine::ChildPath kInsects{4};
inline constexpr Engine::ChildPath kCoins{5};
inline constexpr Engine::ChildPath kDay{6};
inline constexpr Engine::ChildPath kNight{7};
}  // namespace WorldPart

Engine::Node& WorldRoot();

// An instance of one of the built-in templates. Made straight under the world's root, it is tinted by night.
Engine::Node& Spawn(const std::string& path, Engine::Node& parent);

// Each is made on first use, as its template leaves it; showing it is up to the caller.
Engine::Node& SecondIsland();
Engine::Node& InsectIsland();

// While the world is dressed for the night, puts the node and all under it into moonlight, but for its canvases, and
// shows every node named "nightLights" among them.
void TintByNight(Engine::Node& part);

// For the sign of one of the three big unlocks: restarts its hint, and shows whether the coins suffice.
void ShowUnlockHint(Engine::Node& sign, bool affordable);

}  // namespace Game
