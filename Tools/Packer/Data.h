// The game's data: JSON documents from Data/, Local.db from Tables/, and the pages of Pages/, each set in
// Pages/Frame.html.
#pragma once

#include "Packer/Job.h"

namespace Packer {

void PackData(Job& job);
void PackTables(Job& job);
void PackPages(Job& job);

}  // namespace Packer
