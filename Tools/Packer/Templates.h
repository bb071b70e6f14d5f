// Templates and scenes: expanded, checked, and packed as JSON.
#pragma once

#include "Packer/Job.h"

namespace Packer {

void PackTemplates(Job& job);

}  // namespace Packer
