// Naming of the data paths: every one of them holds the platform's folder right after its root.
#pragma once

#include <string>
#include <string_view>

namespace Framework {

enum class RuntimePlatform {
    MacEditor = 0,
    MacPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
};

struct VnUtils {
    // Empty for a platform without a folder of its own.
    static std::string GetPlatformPath(RuntimePlatform platform);
};

struct IPath {
    // Joins with a slash and normalises nothing.
    static std::string Combine(std::string_view a, std::string_view b);
};

}  // namespace Framework
