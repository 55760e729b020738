#pragma once

#include <memory>
#include <string>

namespace engine {

// Shared life token of an engine object: weak references read it to learn
// whether their object is still there without touching the object itself.
struct ObjectLife {
    bool alive = true;
};

// Base of everything the world owns and scripts refer to (game objects and
// components). Destroyed objects flip their life token, so every Ref to them
// turns null at once, like a destroyed object compares equal to null.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::shared_ptr<ObjectLife>& Life() const { return _life; }
    bool IsAlive() const { return _life->alive; }

protected:
    void MarkDead() { _life->alive = false; }

private:
    std::shared_ptr<ObjectLife> _life = std::make_shared<ObjectLife>();
};

// A weak, typed reference to an engine object. Reads as null once the object
// has been destroyed; never dangles.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _life(object ? object->Life() : nullptr) {}

    T* Get() const { return (_object && _life && _life->alive) ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        _object = nullptr;
        _life.reset();
    }

private:
    T* _object = nullptr;
    std::shared_ptr<ObjectLife> _life;
};

}  // namespace engine
