// The step that packs Content/Rigs, and the contact sheets of a rig.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Packer/ContactSheet.h"
#include "Packer/Job.h"

namespace Packer {

void PackRigs(Job& job);

// The cells that show a rig's skins or its animations. The options are those of `packer sheet`.
std::vector<SheetCell> RigSheet(const std::filesystem::path& file, const std::vector<std::string>& options,
                                const Job& job);

}  // namespace Packer
