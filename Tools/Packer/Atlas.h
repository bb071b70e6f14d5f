// Packs sprites into pages, and writes the index that Engine::Bundle reads.
#pragma once

#include "Packer/Package.h"
#include "Packer/Zip.h"

namespace Packer {

// Covers all that the atlas is made from, without rendering anything.
std::string AtlasRecipe(const std::string& name, const std::map<std::string, SpriteSource>& sprites);

// The pages, followed by the index.
std::vector<ZipEntry> BuildAtlas(const std::string& name, const std::map<std::string, SpriteSource>& sprites,
                                 const Cache& cache);

}  // namespace Packer
