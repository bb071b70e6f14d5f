#include "Packer/Steps.h"

#include "Packer/Art.h"
#include "Packer/Clips.h"
#include "Packer/Rigs.h"
#include "Packer/Support.h"

namespace Packer {

void Pack(const std::filesystem::path& content, const std::filesystem::path& package,
          const std::filesystem::path& cache) {
    Job job(content, cache);
    const std::vector<std::function<void()>> steps = {
        [&] { PackArt(job); },
        [&] { PackRigs(job); },
        [&] { PackClips(job); },
    };
    InParallel(steps.size(), [&](size_t index) { steps[index](); });
    job.package.Write(package, job.cache);
}

}  // namespace Packer
