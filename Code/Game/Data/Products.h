// The keys of what is sold for money, which the store, the airship window and the purchase callback share.
#pragma once

#include <string>

namespace Game::Product {

inline constexpr int kPackageCount = 5;
inline constexpr int kDiamondPackCount = 5;

// The numbers of the packages. The last one is the airship package again, as the airship window sells it.
enum : int { kStarter = 1, kVouchers, kSpecialMan, kSpecialEgg, kAirship, kAirshipFromItsWindow };

inline std::string Package(int number) { return "package" + std::to_string(number); }
inline bool IsPackage(const std::string& key) { return key.starts_with("package"); }
// From 1.
inline std::string DiamondPack(int number) { return "diamond_" + std::to_string(number); }

}  // namespace Game::Product
