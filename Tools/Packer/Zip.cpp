#include "Packer/Zip.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Packer {
namespace {

constexpr zip_uint16_t kFirstDosDate = 0x21;

// With what the library says went wrong, which a bare "cannot" would leave to guessing.
void Check(bool done, zip_error_t* error, const char* step) {
    if (!done) {
        throw std::runtime_error(std::string("error: cannot write a bundle: ") + step + ": " +
                                 (error ? zip_error_strerror(error) : "out of memory"));
    }
}

// What went wrong before there is an archive to ask.
struct OpeningError {
    zip_error_t error;
    OpeningError() { zip_error_init(&error); }
    OpeningError(const OpeningError&) = delete;
    OpeningError& operator=(const OpeningError&) = delete;
    ~OpeningError() { zip_error_fini(&error); }
};

// The zip library works out what it asks of a source on its first opening, into statics that it does not guard: one
// opening while another does that may find half of it and take the buffer for read-only. Openings take turns.
zip_t* OpenBuffer(zip_source_t* buffer, zip_error_t* error) {
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    return zip_open_from_source(buffer, ZIP_TRUNCATE, error);
}

}  // namespace

std::string Zip(const std::vector<ZipEntry>& entries) {
    OpeningError opening;
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &opening.error), zip_source_free);
    Check(buffer != nullptr, &opening.error, "making the buffer");
    zip_t* zip = OpenBuffer(buffer.get(), &opening.error);
    Check(zip != nullptr, &opening.error, "opening the buffer");
    // The archive frees the buffer when it is closed or discarded; it is read after that.
    zip_source_keep(buffer.get());
    // Until it is closed, a throw discards it.
    std::unique_ptr<zip_t, decltype(&zip_discard)> open(zip, zip_discard);
    for (const ZipEntry& entry : entries) {
        std::string name = entry.name;
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        Check(source != nullptr, zip_get_error(zip), "adding a file");
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) zip_source_free(source);
        Check(index >= 0, zip_get_error(zip), name.c_str());
        const bool compressed = name.ends_with(".tiles") || name.ends_with(".ogg");
        Check(zip_set_file_compression(zip, index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0 &&
                  zip_file_set_dostime(zip, index, 0, kFirstDosDate, 0) == 0,
              zip_get_error(zip), name.c_str());
    }
    Check(zip_close(zip) == 0, zip_get_error(zip), "closing");
    static_cast<void>(open.release());

    zip_stat_t stat;
    Check(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0,
          zip_source_error(buffer.get()), "reading back");
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    Check(read == zip_int64_t(bytes.size()), zip_source_error(buffer.get()), "reading back");
    return bytes;
}

}  // namespace Packer
