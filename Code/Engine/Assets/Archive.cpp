#include "Engine/Assets/Archive.h"

#include <zip.h>

#include <array>
#include <fstream>

#include "Engine/Core/Log.h"

namespace Engine {

std::shared_ptr<Archive> Archive::Open(std::string bytes, std::string label) {
    std::shared_ptr<Archive> archive(new Archive(std::move(bytes), std::move(label)));
    if (!archive->names_.empty()) return archive;
    LogError("the bundle {} is damaged", archive->label_);
    return nullptr;
}

bool Archive::IsComplete(const std::string& file) {
    // A zip file without a comment ends in a record of fixed size.
    constexpr std::streamoff kEndRecordBytes = 22;
    constexpr std::string_view kEndSignature = "PK\5\6";
    std::string signature(kEndSignature.size(), '\0');
    std::ifstream(file, std::ios::binary)
        .seekg(-kEndRecordBytes, std::ios::end)
        .read(signature.data(), std::ssize(signature));
    return signature == kEndSignature;
}

Archive::Archive(std::string bytes, std::string label) : bytes_(std::move(bytes)), label_(std::move(label)) {
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr);
    zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    if (!zip_) {
        zip_source_free(source);
        return;
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip_, 0); ++index) {
        if (const char* name = zip_get_name(zip_, index, 0)) names_.emplace_back(name);
    }
}

Archive::~Archive() {
    if (zip_) zip_discard(zip_);
}

std::optional<std::string> Archive::Read(const std::string& name) const {
    // In pieces, because the size that a damaged file states cannot be trusted. The checksum is tested at the end.
    std::string bytes;
    zip_int64_t count = -1;
    if (zip_file_t* file = zip_fopen(zip_, name.c_str(), 0)) {
        std::array<char, 1 << 16> piece;
        while ((count = zip_fread(file, piece.data(), piece.size())) > 0) bytes.append(piece.data(), size_t(count));
        zip_fclose(file);
    }
    if (count == 0) return bytes;
    LogError("{} cannot be read from the bundle {}", name, label_);
    return std::nullopt;
}

}  // namespace Engine
