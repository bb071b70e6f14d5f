/*
 * Holds an exclusive flock on a file in the data folder, from construction until the descriptor is
 * closed.
 */
#include "Host/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Host {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::string unusable = "cannot use the data folder " + folder.string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, unusable);

    // Without O_CLOEXEC a program started from here would inherit the descriptor and could keep
    // the lock.
    file_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file_ < 0) throw std::system_error(errno, std::generic_category(), unusable);
    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;

    // Saved first, since close may change errno. The destructor does not run after a throw here.
    const int reason = errno;
    close(file_);
    if (reason != EWOULDBLOCK) throw std::system_error(reason, std::generic_category(), unusable);
    throw std::runtime_error("another copy is already running on the data folder " + folder.string());
}

FolderLock::~FolderLock() { close(file_); }

}  // namespace Host
