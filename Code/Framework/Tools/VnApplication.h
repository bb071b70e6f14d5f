// Where the app runs, and the folders that follow from that.
#pragma once

#include <string>

#include "Framework/Tools/VnUtils.h"

namespace Framework {

struct VnApplication {
    static RuntimePlatform CurrentPlatform();
    static bool IsEditor();

    // The writable data folder and the read-only package.
    static const std::string& PersistentPath();
    static const std::string& PackagePath();
    // The root, the platform's folder and the file's own part.
    static std::string DataPath(const std::string& root, const std::string& file,
                                RuntimePlatform platform = CurrentPlatform());

    // For editing tools; the running game has no use for them.
    static std::string ProjectRoot();
    static std::string Library() { return ProjectRoot() + "/Library"; }
    static constexpr const char* RuntimeResourceLoadPath = "Assets/Resource/Runtime";
    static constexpr const char* EditorResourcePath = "Assets/Resource_SVN";
    static std::string EditorResourceLoadPath() { return IPath::Combine(EditorResourcePath, "Runtime"); }
};

}  // namespace Framework
