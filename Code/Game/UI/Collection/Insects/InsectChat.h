// What eggs and insects say in the insect window. Each kind of remark has three lines, whose text keys count on from
// the kind's value.
#pragma once

#include <string>

#include "Engine/Core/Random.h"

namespace Game {

enum class InsectChat {
    kEggNeed = 180,  // by need
    kEggContent = 189,
    kRightCare = 192,  // by tool
    kWrongCare = 195,  // by need
    kRequest = 198,
    kInsectContent = 201,
    kRequestMet = 204,    // by tool
    kTrained = 207,       // by tool
    kNeedlessCare = 211,  // by tool
};

// The line 1, 2 or 3.
inline std::string ChatLine(InsectChat kind, int line) {
    return "UI" + std::to_string(static_cast<int>(kind) + line - 1);
}
inline std::string AnyChatLine(InsectChat kind) { return ChatLine(kind, Engine::Random().Int(1, 4)); }

}  // namespace Game
