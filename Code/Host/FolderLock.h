// Keeps other copies of the game out of a data folder for as long as it lives, so that they cannot overwrite each
// other's saves. The system frees it when the process ends, however it ends.
#pragma once

#include <filesystem>

namespace Host {

class FolderLock {
public:
    // Creates the folder if need be. Throws std::runtime_error when it is taken or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file_ = -1;
};

}  // namespace Host
