// The game's data: JSON documents from Data/, and Local.db from Tables/.
#pragma once

#include "Packer/Job.h"

namespace Packer {

void PackData(Job& job);
void PackTables(Job& job);

}  // namespace Packer
