/*
 * Edits a source file in place by searching its text, and asks in the log for a manual edit when
 * the marker is not found, as also happens when the file cannot be read.
 */
#include "Framework/Tools/DelegateRegistration.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Framework/Basics.h"
#include "Framework/Tools/FileHelper.h"
#include "Framework/Tools/VnApplication.h"

namespace Framework {

void InsertDelegateRegistration(const std::string& file, const std::string& line) {
    if (!VnApplication::IsEditor()) return;
    std::string source = Files::Read(file).value_or("");
    if (source.find(line) != std::string::npos) return;
    // The marker stays behind the new line, so later lines follow in the order they were added.
    if (const auto marker = source.find("//[insert]"); marker != std::string::npos) {
        FileHelper::WriteAllText(file, source.insert(marker, line + "\n"));
    } else {
        Log("请手动添加：{}", line);
    }
}

}  // namespace Framework
