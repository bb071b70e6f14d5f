/*
 * Picks the folder name of a platform and joins path parts.
 */
#include "Framework/Tools/VnUtils.h"

namespace Framework {

std::string VnUtils::GetPlatformPath(RuntimePlatform platform) {
    switch (platform) {
        // The Mac editor and player read the same data folder as the phone.
        case RuntimePlatform::MacEditor:
        case RuntimePlatform::MacPlayer:
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor: return "Windows";
        case RuntimePlatform::Android: return "Android";
    }
    return "";
}

// The slash is added in any case: "a/" and "b" give "a//b", and an empty first part gives "/b".
std::string IPath::Combine(std::string_view a, std::string_view b) { return std::string(a).append("/").append(b); }

}  // namespace Framework
