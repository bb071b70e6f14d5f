/*
 * Builds the names of rigs, skins, animations and pictures from a saved record. Eggs share one rig
 * and show their species by its skin, while insects have a rig for each species and a skin of
 * their own.
 */
#include "Game/Data/InsectFacts.h"

#include <fmt/core.h>

#include <array>

#include "Game/Data/Skins.h"

namespace Game::Insects {

std::string RigPath(const Record& record) {
    return IsEgg(record) ? "spine/egg_hatch/SkeletonData"
                         : fmt::format("spine/insect{}/insect_SkeletonData", record.bone);
}

std::string SkinName(const Record& record) { return SkinOf(IsEgg(record) ? record.bone : record.skin); }

// The number in the name is one above the need: need 2 gives "3-water-idle". Outside 0 to 3 at()
// throws.
std::string EggAnimation(int need) {
    static constexpr std::array kByNeed{"1-idle", "2-fire-idle", "3-water-idle", "4-dust-idle"};
    return kByNeed.at(need);
}

std::string InsectAnimation(const Record& record, Pose pose) {
    return fmt::format("{}-{}", record.level, static_cast<int>(pose));
}

std::string PictureFolder(int species) { return fmt::format("image/insect/insect{}/", species); }

// Species 5 with skin 2 at level 3 gives "image/insect/insect5/2-3"; its egg gives
// "image/insect/insect5/0".
std::string PicturePath(const Record& record) {
    return PictureFolder(record.bone) + (IsEgg(record) ? "0" : fmt::format("{}-{}", record.skin, record.level));
}

std::string ToolPicturePath(int tool) { return fmt::format("image/pettools/{}", tool); }

}  // namespace Game::Insects
