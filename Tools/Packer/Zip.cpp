#include "Packer/Zip.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace Packer {
namespace {

constexpr zip_uint16_t kFirstDosDate = 0x21;

void Check(bool done) {
    if (!done) throw std::runtime_error("error: cannot write a bundle");
}

}  // namespace

std::string Zip(const std::vector<ZipEntry>& entries) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* zip = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    Check(zip);
    zip_source_keep(buffer.get());
    for (const ZipEntry& entry : entries) {
        std::string name = entry.name;
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        Check(index >= 0);
        const bool compressed = name.ends_with(".tiles") || name.ends_with(".ogg");
        zip_set_file_compression(zip, index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        zip_file_set_dostime(zip, index, 0, kFirstDosDate, 0);
    }
    Check(zip_close(zip) == 0);

    zip_stat_t stat;
    Check(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0);
    std::string bytes(stat.size, '\0');
    Check(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == zip_int64_t(bytes.size()));
    zip_source_close(buffer.get());
    return bytes;
}

}  // namespace Packer
