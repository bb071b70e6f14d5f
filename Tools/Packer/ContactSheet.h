// A labelled overview of pictures, for reviewing art.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Packer/Cache.h"
#include "Packer/Picture.h"

namespace Packer {

struct SheetCell {
    std::string label;
    Picture picture;
    bool startsRow = false;
};

// Cells flow in rows, each at its own density unless it is too large for the sheet.
void WriteContactSheet(const std::vector<SheetCell>& cells, const std::filesystem::path& png, const Cache& cache);

}  // namespace Packer
