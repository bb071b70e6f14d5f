/*
 * Runs one of two commands and turns any exception into a message on stderr and a failing exit
 * code. The pack command compares a fingerprint of the sources with the one stored in the package
 * and packs when they differ. The sheet command sets up a job around the source and draws its
 * sprites, or a rig's poses, into one PNG. Both use the same cache folder.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "Packer/Art.h"
#include "Packer/ContactSheet.h"
#include "Packer/Rigs.h"
#include "Packer/Steps.h"
#include "Packer/Support.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: packer pack CONTENT PACKAGE\n"
    "       packer sheet FILE|FOLDER OUT.png\n"
    "       packer sheet RIG.yaml OUT.png [--skins A,B] [--animations [A,B]] [--frames N] [--cell PIXELS]\n";

fs::path Program() { return fs::canonical("/proc/self/exe"); }

// An empty variable counts as unset; the cache then lies beside the executable, whatever the
// working directory.
fs::path CacheFolder() {
    const char* shared = std::getenv("ISLES_PACKER_CACHE");
    return shared && *shared ? fs::path(shared) : Program().parent_path() / "packer-cache";
}

// Changes whenever a source or the packer itself does.
std::string Fingerprint(const fs::path& content) {
    // File contents are not read: path, size and modification time stand for them, so merely
    // touching a file causes a new pack.
    std::vector<fs::path> files = Packer::ListFiles(content, "");
    files.push_back(Program());
    std::string listing;
    for (const fs::path& file : files) {
        listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                               fs::last_write_time(file).time_since_epoch().count());
    }
    return Packer::Hash(listing);
}

void PackIfChanged(const fs::path& content, const fs::path& package) {
    if (!fs::is_directory(content)) throw std::runtime_error(content.string() + ": error: no such folder");
    const fs::path stamp = package / ".sources";
    const std::string fingerprint = Fingerprint(content);
    if (fs::exists(stamp) && Packer::ReadFile(stamp) == fingerprint) return;
    // The old stamp goes before packing and the new one comes last. If Pack throws, no stamp is
    // left, and the next run packs again instead of taking a half-written package for finished.
    fs::remove(stamp);
    Packer::Pack(content, package, CacheFolder());
    Packer::WriteFile(stamp, fingerprint);
}

// The nearest folder above the source that holds the shared art.
fs::path ContentAround(const fs::path& source) {
    // The source itself is tried first, then its parents; the root folder is not tried.
    for (fs::path folder = fs::absolute(source); folder != folder.root_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "Art/style.css")) return folder;
    }
    return "Content";
}

void DrawSheet(const fs::path& source, const fs::path& png, const std::vector<std::string>& options) {
    const Packer::Job job(ContentAround(source), CacheFolder());
    if (source.extension() == ".yaml") {
        return Packer::WriteContactSheet(Packer::RigSheet(source, options, job), png, job.cache);
    }
    std::vector<Packer::SheetCell> cells;
    for (const fs::path& file : Packer::ListFiles(source, ".svg")) {
        if (file.filename() == "shared.svg") continue;
        for (const Packer::SpriteSource& sprite : Packer::ReadSprites(file, file.stem(), job.sharedArt)) {
            cells.push_back({sprite.path, sprite.picture});
        }
    }
    Packer::WriteContactSheet(cells, png, job.cache);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 3 && arguments[0] == "pack") {
            PackIfChanged(arguments[1], arguments[2]);
        } else if (arguments.size() >= 3 && arguments[0] == "sheet") {
            // Whatever follows the PNG is passed on as options, which DrawSheet hands to rigs
            // alone.
            DrawSheet(arguments[1], arguments[2], {arguments.begin() + 3, arguments.end()});
        } else {
            fmt::print(stderr, kUsage);
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
