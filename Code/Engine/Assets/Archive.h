// The entries of a zip file that is held in memory. A bundle and its textures share one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace Engine {

class Archive {
public:
    // Null, with a logged error, when the bytes are no zip file with at least one entry. `label` names it in the log.
    static std::shared_ptr<Archive> Open(std::string bytes, std::string label);
    // Whether the file is there and ends as a bundle does. Only that end is read.
    static bool IsComplete(const std::string& file);

    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    const std::string& Label() const { return label_; }
    const std::vector<std::string>& Names() const { return names_; }
    // Empty, with a logged error, when the entry is missing or damaged.
    std::optional<std::string> Read(const std::string& name) const;

private:
    Archive(std::string bytes, std::string label);

    std::string bytes_;
    std::string label_;
    std::vector<std::string> names_;
    zip* zip_ = nullptr;
};

}  // namespace Engine
