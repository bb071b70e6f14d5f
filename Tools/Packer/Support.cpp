/*
 * Reads, writes, lists and hashes files, and spreads indexed work over threads. Failures are
 * thrown as runtime errors whose text starts with the file where there is one; InParallel catches
 * such errors per index and joins their texts into one report. WriteFile reads the old file back
 * through ReadFile to find out whether a write is needed at all.
 */
#include "Packer/Support.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace Packer {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The second test matters because opening a directory as a stream can succeed on Linux.
    if (!in || !fs::is_regular_file(file)) throw std::runtime_error(file.string() + ": error: cannot read this file");
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // Sizes are compared first, so the old file is read only when they match.
    if (fs::is_regular_file(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ostringstream draft;
    // Process and thread ids keep two writers of one target from sharing a draft. The draft lies
    // in the target's folder, so the rename stays on one file system.
    draft << file.string() << ".part" << getpid() << '-' << std::this_thread::get_id();
    std::ofstream out(draft.str(), std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so the check below also catches a disk that fills up at the last
    // moment.
    out.close();
    if (!out) throw std::runtime_error(file.string() + ": error: cannot write this file");
    fs::rename(draft.str(), file);
}

std::vector<fs::path> ListFiles(const fs::path& path, const std::string& extension) {
    if (fs::is_regular_file(path)) return {path};
    std::vector<fs::path> files;
    if (!fs::is_directory(path)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::string Hash(std::string_view bytes) {
    constexpr size_t kDigits = 20;
    gchar* digest =
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    // An MD5 digest has 32 digits; the first 20, or 80 bits, are kept.
    std::string hash(digest, kDigits);
    g_free(digest);
    return hash;
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::string> errors(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        // The atomic counter hands each index to one thread, so the slots of `errors` need no
        // lock.
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                errors[index] = error.what();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        // The caller is one of the workers: 9 items on 4 cores start 3 threads. When the core
        // count is unknown it reads as 0, no thread starts and the caller does everything.
        while (threads.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) {
            threads.emplace_back(drain);
        }
        // The threads join at the end of this block, before the errors are read.
        drain();
    }
    std::string report;
    // The empty text counts as seen, which skips the indexes without an error. The report follows
    // index order, whatever the timing of the threads, and repeats no message.
    std::set<std::string> seen = {""};
    for (const std::string& error : errors) {
        if (seen.insert(error).second) report += (report.empty() ? "" : "\n") + error;
    }
    if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace Packer
