// Lifetimes. An Object can be watched through a Handle, and can own tweens, routines and listeners, which stop the
// moment it ends. Its memory may outlast its end, up to the end of the frame, so code on the stack stays safe.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Engine {

// A counted reference to the record that outlives an object and tells what became of it. Main thread only.
class Life {
public:
    enum class Stage : std::uint8_t { Alive, Ended, Freed };

    Life() = default;
    Life(const Life& other) : record_(other.record_) {
        if (record_) ++record_->watchers;
    }
    Life(Life&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(record_, other.record_);
        return *this;
    }
    ~Life() {
        if (record_) Release();
    }

    bool Alive() const { return record_ && record_->stage == Stage::Alive; }
    // Whether both watch the same object, which holds even once its memory is gone.
    friend bool operator==(const Life& a, const Life& b) { return a.record_ == b.record_; }
    // Stops the program when the object's memory is gone.
    void RequireMemory() const;

private:
    friend class Object;
    struct Record {
        int watchers = 1;
        Stage stage = Stage::Alive;
    };
    void Release();

    Record* record_ = nullptr;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool Alive() const { return life_.Alive(); }
    const Life& GetLife() const { return life_; }
    // Stops everything that this object owns. Nodes and behaviours are ended by their Destroy.
    void End();

private:
    Life life_;
};

// A checked weak pointer: false once the object has ended; `->` stops the program once it has been freed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object), life_(object ? object->GetLife() : Life()) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life_.Alive() ? object_ : nullptr; }
    explicit operator bool() const { return life_.Alive(); }
    T* operator->() const {
        life_.RequireMemory();
        return object_;
    }
    T& operator*() const { return *operator->(); }
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    Life life_;
};

// What a tween, routine or listener ends with. Pass `this`, or any other object.
using Owner = Handle<const Object>;

}  // namespace Engine
