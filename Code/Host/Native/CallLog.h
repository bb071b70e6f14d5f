// The record of the calls made on the native side: the newest in memory, and a file of bounded size. Nothing leaves the
// machine.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "Engine/Core/Value.h"

namespace Host {

class CallLog {
public:
    static constexpr std::size_t kMostCallsKept = 4096;
    // A file that has reached this size becomes "<file>.old", in place of the one before.
    static constexpr std::size_t kMostFileBytes = 256 * 1024;

    // A call is [method, arguments...]; it is one line of the file.
    void Add(Engine::Value call, const std::string& file);

    // The calls since the last time, oldest first.
    Engine::Value::Array Take();

private:
    std::deque<Engine::Value> calls_;
};

}  // namespace Host
