/*
 * Answers questions about the platform from the engine's platform record and builds folder names
 * from its paths.
 */
#include "Framework/Tools/VnApplication.h"

#include "Engine/Platform/Platform.h"
#include "Engine/Runtime.h"
#include "Framework/Basics.h"
#include "Framework/Tools/Strings.h"

namespace Framework {

// The number is taken over unchecked, so the engine's kinds must keep the values of
// RuntimePlatform.
RuntimePlatform VnApplication::CurrentPlatform() { return static_cast<RuntimePlatform>(GetPlatform().kind); }

bool VnApplication::IsEditor() {
    return CurrentPlatform() == RuntimePlatform::MacEditor || CurrentPlatform() == RuntimePlatform::WindowsEditor;
}

const std::string& VnApplication::PersistentPath() { return GetPlatform().dataFolder; }

const std::string& VnApplication::PackagePath() { return GetPlatform().packageFolder; }

// Root "r" and file "a/b" give "r/Android/a/b" on Android. A platform without a folder leaves an
// empty part: "r//a/b".
std::string VnApplication::DataPath(const std::string& root, const std::string& file, RuntimePlatform platform) {
    return IPath::Combine(IPath::Combine(root, VnUtils::GetPlatformPath(platform)), file);
}

std::string VnApplication::ProjectRoot() { return ReplaceAll(PackagePath(), "/Assets", ""); }

}  // namespace Framework
