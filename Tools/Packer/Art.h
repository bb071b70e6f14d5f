// The sprites of the SVG files under Art/.
#pragma once

#include "Packer/Job.h"

namespace Packer {

// The first two segments of an asset path.
std::string DefaultAtlas(const std::string& path);

// One sprite for a plain file, or one for each group of a sheet. `name` is the file's asset path.
std::vector<SpriteSource> ReadSprites(const std::filesystem::path& file, const std::string& name,
                                      const Drawing& shared);

void PackArt(Job& job);

}  // namespace Packer
