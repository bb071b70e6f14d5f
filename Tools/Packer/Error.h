// A fault in the sources, reported with the place where it stands.
#pragma once

#include <stdexcept>
#include <string>

namespace Packer {

struct Location {
    std::string file;
    int line = 1;

    std::string Text() const { return file + ":" + std::to_string(line); }
};

class Error : public std::runtime_error {
public:
    Error(const Location& where, const std::string& message)
        : std::runtime_error(where.Text() + ": error: " + message) {}
};

}  // namespace Packer
