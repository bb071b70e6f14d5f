/*
 * Reads the entries of a zip bundle, held in memory or left in its file, and works out the hash
 * that names such a file. Open and OpenFile run a constructor that leaves the handle null when
 * libzip refuses the input; ListNames then finds no names, and an archive without names is turned
 * into null. So whoever calls either Read has an open handle.
 */
#include "Engine/Assets/Archive.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr size_t kHashDigits = 20;
// Room for an entry is made at once up to this size, as its header states it; a larger one grows as it is read.
constexpr zip_uint64_t kMostRoomAtOnce = zip_uint64_t{64} << 20;

// Opens a regular file for reading, without waiting on a FIFO; -1 for anything else.
int OpenRegular(const std::string& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    // The check is made on the open descriptor, not on the path, so it holds for the very file
    // that is then read. Whoever gets the descriptor must close it.
    if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return descriptor;
    if (descriptor >= 0) ::close(descriptor);
    return -1;
}

class Digest {
public:
    Digest() : context_(EVP_MD_CTX_new()) {
        if (!context_ || !EVP_DigestInit_ex(context_, EVP_sha256(), nullptr)) throw std::bad_alloc();
    }
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;
    ~Digest() { EVP_MD_CTX_free(context_); }

    void Add(const void* bytes, size_t count) { EVP_DigestUpdate(context_, bytes, count); }

    // Ends the digest, so it is called once, after the last Add. A byte gives two digits, high
    // half first: 0xa7 becomes "a7", and the first 10 bytes fill the 20 digits.
    std::string Hex() {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned int size = 0;
        EVP_DigestFinal_ex(context_, digest.data(), &size);
        constexpr std::string_view kDigits = "0123456789abcdef";
        std::string hex;
        for (unsigned int i = 0; i < size && hex.size() < kHashDigits; ++i) {
            hex += kDigits[digest[i] >> 4];
            hex += kDigits[digest[i] & 0xf];
        }
        return hex;
    }

private:
    EVP_MD_CTX* context_;
};

}  // namespace

std::shared_ptr<Archive> Archive::Open(std::string bytes, std::string label, Logging logging) {
    std::shared_ptr<Archive> archive(new Archive(std::move(bytes), std::move(label), logging));
    if (!archive->names_.empty()) return archive;
    if (logging == Logs) LogError("the bundle {} is damaged", archive->label_);
    return nullptr;
}

std::shared_ptr<Archive> Archive::OpenFile(const std::string& file, Logging logging) {
    const int descriptor = OpenRegular(file);
    if (descriptor < 0) {
        if (logging == Logs) LogError("the bundle {} cannot be opened", file);
        return nullptr;
    }
    // The descriptor passes to the archive here: its constructor closes it when libzip refuses the
    // file, and otherwise libzip does.
    std::shared_ptr<Archive> archive(new Archive(descriptor, file, logging));
    if (!archive->names_.empty()) return archive;
    if (logging == Logs) LogError("the bundle {} is damaged", file);
    return nullptr;
}

std::string Archive::HashOf(std::string_view bytes) {
    Digest digest;
    digest.Add(bytes.data(), bytes.size());
    return digest.Hex();
}

bool Archive::IsSound(const std::string& file) {
    const int descriptor = OpenRegular(file);
    if (descriptor < 0) return false;
    Digest digest;
    std::array<char, 1 << 18> piece;
    ssize_t count = 0;
    while ((count = ::read(descriptor, piece.data(), piece.size())) != 0) {
        // A read broken off by a signal is tried again. Another error leaves the loop with a
        // negative count, so 0 below means that the file was read to its end.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        digest.Add(piece.data(), static_cast<size_t>(count));
    }
    ::close(descriptor);
    return count == 0 && digest.Hex() == std::filesystem::path(file).filename().string();
}

Archive::Archive(std::string bytes, std::string label, Logging logging)
    : bytes_(std::move(bytes)), label_(std::move(label)), logging_(logging) {
    // The source only points into bytes_, and the 0 tells libzip not to free them, so bytes_ must
    // stay unchanged until the destructor has discarded zip_.
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr);
    zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    // An opened archive owns its source; after a failure it is still ours to free.
    if (!zip_) zip_source_free(source);
    ListNames();
}

Archive::Archive(int descriptor, std::string label, Logging logging) : label_(std::move(label)), logging_(logging) {
    int error = 0;
    zip_ = zip_fdopen(descriptor, ZIP_CHECKCONS, &error);
    if (!zip_) ::close(descriptor);
    ListNames();
}

void Archive::ListNames() {
    if (!zip_) return;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip_, 0); ++index) {
        // The names keep the order of the zip, on which Bundle relies: it takes the last one for
        // the index of an atlas.
        if (const char* name = zip_get_name(zip_, index, 0)) names_.emplace_back(name);
    }
}

Archive::~Archive() {
    if (zip_) zip_discard(zip_);
}

std::optional<std::string> Archive::Read(const std::string& name) const {
    // In pieces, because the size that a damaged file states cannot be trusted. The checksum is tested at the end.
    // The stated size still gives the room, since a clip or a template is kept as read and a string that grows as it
    // goes may end with twice the room that it needs.
    std::string bytes;
    if (zip_stat_t entry; zip_stat(zip_, name.c_str(), 0, &entry) == 0 && (entry.valid & ZIP_STAT_SIZE)) {
        bytes.reserve(static_cast<size_t>(std::min(entry.size, kMostRoomAtOnce)));
    }
    // Stays -1 when the entry cannot be opened, and zip_fread gives -1 when it fails midway. The
    // end gives 0, so an empty entry returns an empty string and not a failure.
    zip_int64_t count = -1;
    if (zip_file_t* file = zip_fopen(zip_, name.c_str(), 0)) {
        std::array<char, 1 << 16> piece;
        while ((count = zip_fread(file, piece.data(), piece.size())) > 0) bytes.append(piece.data(), size_t(count));
        zip_fclose(file);
    }
    if (count == 0) return bytes;
    LogUnread(name);
    return std::nullopt;
}

std::optional<std::string> Archive::Read(const std::string& name, size_t offset, size_t size) const {
    zip_stat_t entry;
    // The subtraction follows the test of offset and so cannot wrap, as offset + size could. In an
    // entry of 100 bytes, offset 90 with size 20 is refused, since 20 > 10.
    if (zip_stat(zip_, name.c_str(), 0, &entry) != 0 || !(entry.valid & ZIP_STAT_SIZE) || offset > entry.size ||
        size > entry.size - offset) {
        LogUnread(name);
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    zip_int64_t count = -1;
    if (zip_file_t* file = zip_fopen(zip_, name.c_str(), 0)) {
        // A compressed entry cannot be sought in: count then stays -1 and the read fails.
        if (zip_fseek(file, static_cast<zip_int64_t>(offset), SEEK_SET) == 0) {
            count = zip_fread(file, bytes.data(), bytes.size());
        }
        zip_fclose(file);
    }
    if (count == static_cast<zip_int64_t>(size)) return bytes;
    LogUnread(name);
    return std::nullopt;
}

void Archive::LogUnread(const std::string& name) const {
    if (logging_ == Logs) LogError("{} cannot be read from the bundle {}", name, label_);
}

}  // namespace Engine
