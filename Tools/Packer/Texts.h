// The files under Texts/, turned into one file of key:text lines for each language.
#pragma once

#include "Packer/Job.h"

namespace Packer {

void PackTexts(Job& job);

}  // namespace Packer
