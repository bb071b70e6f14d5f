// The memory of a behaviour tree: flags, numbers and enums by name. A key that was never set reads as 0 or false.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

class Blackboard {
public:
    // Keys that the parent holds are read and written there.
    explicit Blackboard(Blackboard* parent = nullptr) : parent_(parent) {}
    // The board of that name, which all who ask for it share for the rest of the run.
    static Blackboard& Shared(const std::string& name);

    template <class T>
    T Get(std::string_view key) const {
        return static_cast<T>(Read(key).value);
    }
    template <class T>
    void Set(std::string_view key, T value) {
        Write(key, static_cast<int>(value));
    }

    // Rises whenever a value here or in the parent changes; writing the value already held changes nothing.
    long Changes() const { return changes_ + (parent_ ? parent_->Changes() : 0); }
    // The same for one key.
    long Changes(std::string_view key) const { return Read(key).changes; }

private:
    struct Entry {
        int value = 0;
        long changes = 0;
    };
    Entry Read(std::string_view key) const;
    void Write(std::string_view key, int value);

    // What a tree's clock reads at every step lies together.
    std::map<std::string, Entry, std::less<>> values_;
    Blackboard* parent_;
    long changes_ = 0;
};

}  // namespace Engine
