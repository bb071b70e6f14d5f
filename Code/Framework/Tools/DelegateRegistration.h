// An editing tool: adds a line to the source file that registers the delegates of downloaded code.
#pragma once

#include <string>

namespace Framework {

// Puts the line before the file's "//[insert]" marker, unless the file has it already. Does nothing outside the editor.
void InsertDelegateRegistration(const std::string& file, const std::string& line);

}  // namespace Framework
