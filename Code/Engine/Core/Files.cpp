#include "Engine/Core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace Engine::Files {
namespace {

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) ::close(fd_);
    }

    bool IsOpen() const { return fd_ >= 0; }
    bool Sync() const { return ::fsync(fd_) == 0; }

    bool IsRegular() const {
        struct stat status {};
        if (::fstat(fd_, &status) != 0) return false;
        if (S_ISREG(status.st_mode)) return true;
        errno = EINVAL;
        return false;
    }

    // Reads to the end, but no more than `limit` bytes; a file that grows past it fails with EFBIG.
    bool ReadAll(std::string& bytes, std::size_t limit) const {
        std::array<char, 1 << 16> block;
        while (const ssize_t count = ::read(fd_, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) return false;
            if (count <= 0) continue;
            if (bytes.size() + static_cast<size_t>(count) > limit) {
                errno = EFBIG;
                return false;
            }
            bytes.append(block.data(), static_cast<size_t>(count));
        }
        return true;
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
        }
        return true;
    }

private:
    int fd_;
};

void Explain(const std::string& path, std::string* error) {
    if (error) *error = path + ": " + std::strerror(errno);
}

// Saves may be written on a thread of their own.
struct InjectedFault {
    std::mutex mutex;
    Fault fault;
};

InjectedFault& Injected() {
    static InjectedFault injected;
    return injected;
}

// False, with errno set, when the step is to fail.
bool MayTake(Step step, const std::string& path) {
    Fault fault;
    {
        const std::lock_guard lock(Injected().mutex);
        fault = Injected().fault;
    }
    if (!fault) return true;
    const int failure = fault(step, path);
    if (failure == 0) return true;
    errno = failure;
    return false;
}

// An empty folder is removed only when `folders` says so.
bool Unlink(const std::string& path, bool folders = false) {
    if (!MayTake(Step::kRemove, path)) return false;
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    return folders && (errno == EISDIR || errno == EPERM) && ::rmdir(path.c_str()) == 0;
}

// The error numbers by which a file system says that it cannot give a file a second name.
bool LacksLinks(int error) { return error == EPERM || error == EXDEV || error == EOPNOTSUPP || error == EMLINK; }

}  // namespace

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path, std::string* error, std::size_t limit) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    std::string bytes;
    if (file.IsOpen() && file.IsRegular() && file.ReadAll(bytes, limit)) return bytes;
    Explain(path, error);
    return std::nullopt;
}

bool Write(const std::string& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code reportedByOpen;
    std::filesystem::create_directories(folder, reportedByOpen);

    // Whatever lies at the temporary path, a link to elsewhere included, is removed rather than written through.
    const std::string temporary = path + ".tmp";
    std::optional<Descriptor> file;
    if (Unlink(temporary) && MayTake(Step::kCreate, temporary)) {
        file.emplace(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    }
    if (!file || !file->IsOpen() || !MayTake(Step::kWrite, temporary) || !file->WriteAll(bytes) ||
        !MayTake(Step::kSync, temporary) || !file->Sync() || !MayTake(Step::kRename, path) ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        Explain(path, error);
        const int reason = errno;
        if (file && file->IsOpen()) ::unlink(temporary.c_str());
        errno = reason;
        return false;
    }
    // The new file is in place either way; this only makes the rename itself outlast a power cut.
    const std::string where = folder.empty() ? "." : folder.string();
    if (MayTake(Step::kSync, where)) Descriptor(where, O_RDONLY).Sync();
    return true;
}

bool Keep(const std::string& path, const std::string& copy, std::string* error) {
    if (!Unlink(copy, true)) {
        Explain(copy, error);
        return false;
    }
    if (MayTake(Step::kLink, copy) && ::link(path.c_str(), copy.c_str()) == 0) return true;
    if (!LacksLinks(errno)) {
        Explain(path, error);
        return false;
    }
    const std::optional<std::string> bytes = Read(path, error);
    return bytes && Write(copy, *bytes, error);
}

bool Remove(const std::string& path, std::string* error) {
    if (Unlink(path, true)) return true;
    Explain(path, error);
    return false;
}

void SetFault(Fault fault) {
    const std::lock_guard lock(Injected().mutex);
    Injected().fault = std::move(fault);
}

bool AppendLine(const std::string& path, std::string_view line) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    if (!file.IsOpen() || !file.IsRegular()) return false;
    const std::string text = std::string(line) + '\n';
    return file.WriteAll(text);
}

}  // namespace Engine::Files
