/*
 * Nine steps share one Job and run side by side; the fonts and then the written package follow,
 * and an error from any step stops the run before both.
 */
#include "Packer/Steps.h"

#include <array>

#include "Packer/Art.h"
#include "Packer/Clips.h"
#include "Packer/Data.h"
#include "Packer/Fonts.h"
#include "Packer/Rigs.h"
#include "Packer/Sounds.h"
#include "Packer/Support.h"
#include "Packer/Templates.h"
#include "Packer/Texts.h"

namespace Packer {

void Pack(const std::filesystem::path& content, const std::filesystem::path& package,
          const std::filesystem::path& cache) {
    Job job(content, cache);
    constexpr std::array kSteps{PackArt,  PackRigs,   PackClips, PackTemplates, PackTexts,
                                PackData, PackTables, PackPages, PackSounds};
    InParallel(kSteps.size(), [&](size_t index) { kSteps[index](job); });
    // Kept out of the parallel batch, so it starts after all nine steps have returned.
    PackFonts(job);
    job.package.Write(package, job.cache);
}

}  // namespace Packer
