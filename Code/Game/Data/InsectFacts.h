// What the island and the insect window both know about a saved egg or insect: its numbers, and the names of its
// pictures, rigs and animations.
#pragma once

#include <string>

#include "Game/Data/DataAsset.h"

namespace Game::Insects {

using Record = DataAsset::TypeInsect;

inline constexpr int kFullProgress = 100;
inline constexpr float kSecondsBetweenNeeds = 120;

// An egg's `eggstate` is the tool it wants. An insect's is kNoNeed or kWantsTraining.
inline constexpr int kNoNeed = 0;
inline constexpr int kWantsTraining = 1;
// Eggs have the tools 1 to 3 (fire, water, dust); the training tools follow as 4 to 6.
inline constexpr int kToolCount = 3;

enum class Pose { kWalk = 1, kIdle = 2, kWalkAway = 3, kHappy = 4 };

inline bool IsEgg(const Record& record) { return record.level <= 0; }
inline int CoinSeconds(const Record& record) { return 70 - 10 * record.level; }

std::string RigPath(const Record& record);
std::string SkinName(const Record& record);
std::string EggAnimation(int need);
std::string InsectAnimation(const Record& record, Pose pose);

// The folder of a species' pictures, with its closing slash.
std::string PictureFolder(int species);
std::string PicturePath(const Record& record);
std::string ToolPicturePath(int tool);

}  // namespace Game::Insects
