#include "Host/Native/CallLog.h"

#include <filesystem>

#include "Engine/Core/Files.h"

namespace Host {

void CallLog::Add(Engine::Value call, const std::string& file) {
    // The game does not depend on its analytics, so a file that cannot be written is no error.
    std::error_code error;
    const auto bytes = std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::regular
                           ? std::filesystem::file_size(file, error)
                           : 0;
    if (!error && bytes >= kMostFileBytes) std::filesystem::rename(file, file + ".old", error);
    if (!error || error == std::errc::no_such_file_or_directory) {
        Engine::Files::AppendLine(file, call.Dump());
    }

    if (calls_.size() == kMostCallsKept) calls_.pop_front();
    calls_.push_back(std::move(call));
}

Engine::Value::Array CallLog::Take() {
    Engine::Value::Array taken(std::make_move_iterator(calls_.begin()), std::make_move_iterator(calls_.end()));
    calls_.clear();
    return taken;
}

}  // namespace Host
