// Writing whole files. A path holds its old bytes or the new ones, never a part; a failure is logged and gives false.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Framework {

struct FileHelper {
    // Creates the folder that holds the path.
    static bool CheckDirectory(const std::string& path);

    static bool WriteAllBytes(const std::string& path, std::string_view bytes);
    static bool WriteAllText(const std::string& path, std::string_view text) { return WriteAllBytes(path, text); }
    static bool WriteAllLines(const std::string& path, const std::vector<std::string>& lines);

    // The SHA-1 digest, or "null" when there is no such file.
    static std::string GetHashFromFile(const std::string& path);
};

}  // namespace Framework
