/*
 * Joins a relative path to a folder after checking first its text, then where its links lead.
 */
#include "Engine/Core/Paths.h"

#include <algorithm>
#include <filesystem>

namespace Engine {

std::optional<std::string> Inside(const std::string& folder, const std::string& relative) {
    namespace fs = std::filesystem;
    const fs::path given(relative);
    if (relative.empty() || given.has_root_path()) return std::nullopt;
    if (std::ranges::any_of(given, [](const fs::path& part) { return part == ".."; })) return std::nullopt;

    std::error_code error;
    const fs::path base = fs::weakly_canonical(folder, error);
    if (error) return std::nullopt;
    const fs::path reached = fs::weakly_canonical(base / given, error);
    if (error) return std::nullopt;
    // The base must be used up and something must remain: base /a/b accepts /a/b/c but refuses
    // /a/bc and /a/b itself.
    const auto [left, right] = std::ranges::mismatch(base, reached);
    if (left != base.end() || right == reached.end()) return std::nullopt;
    return (fs::path(folder) / given).string();
}

}  // namespace Engine
