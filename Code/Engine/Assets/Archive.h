// The entries of a bundle: a zip file that is named by the hash of its bytes. A bundle and its textures share one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Engine {

class Archive {
public:
    // A quiet one logs nothing, and may be used on another thread.
    enum Logging { Logs, Quiet };
    // Null, with a logged error, when the bytes are no zip file with at least one entry. `label` names it in the log.
    static std::shared_ptr<Archive> Open(std::string bytes, std::string label, Logging logging = Logs);
    // The same for a file whose bytes have been found sound: its entries are read from it as they are asked for.
    static std::shared_ptr<Archive> OpenFile(const std::string& file, Logging logging = Logs);

    // The name of a bundle with these bytes: the first 20 hexadecimal digits of their SHA-256 digest.
    static std::string HashOf(std::string_view bytes);
    // Whether the file is a regular one whose bytes have the hash that its name says. It is read in pieces.
    static bool IsSound(const std::string& file);

    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    const std::string& Label() const { return label_; }
    const std::vector<std::string>& Names() const { return names_; }
    // Empty, with a logged error, when the entry is missing or damaged.
    std::optional<std::string> Read(const std::string& name) const;
    // So many bytes of an entry that is stored as it is, from an offset; empty, with a logged error, when they are not
    // all there.
    std::optional<std::string> Read(const std::string& name, size_t offset, size_t size) const;

private:
    Archive(std::string bytes, std::string label, Logging logging);
    Archive(int descriptor, std::string label, Logging logging);
    void ListNames();
    void LogUnread(const std::string& name) const;

    std::string bytes_;  // unless the entries are read from the file
    std::string label_;
    std::vector<std::string> names_;
    zip* zip_ = nullptr;
    Logging logging_ = Logs;
};

}  // namespace Engine
