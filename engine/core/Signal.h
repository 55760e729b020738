#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Who a listener is: an object and one of its methods (or a free function).
// Adding the same identity twice is ignored; removing uses the same identity.
struct ListenerKey {
    const void* object = nullptr;
    std::array<unsigned char, 16> method{};

    bool operator==(const ListenerKey&) const = default;

    template <typename M>
    static ListenerKey Of(const void* object, M method) {
        static_assert(sizeof(M) <= 16, "method pointer too large for a listener key");
        ListenerKey key;
        key.object = object;
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }
};

// An ordered list of listeners with typed payloads. Dispatch calls the newest
// listener first. A listener that is an engine object and has been destroyed
// is skipped and dropped, so a connection outliving its listener is harmless.
template <typename... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    template <typename T>
    void Add(T* listener, void (T::*method)(Args...)) {
        Insert(
            ListenerKey::Of(listener, method),
            [listener, method](Args... args) { (listener->*method)(args...); }, LifeOf(listener));
    }

    void Add(void (*function)(Args...)) { Insert(ListenerKey::Of(nullptr, function), function, nullptr); }

    // A lambda listener, identified by its owner and a caller-chosen tag.
    template <typename Owner>
    void Add(Owner* owner, int tag, Callback callback) {
        Insert(ListenerKey::Of(owner, tag), std::move(callback), LifeOf(owner));
    }

    template <typename T>
    void Remove(T* listener, void (T::*method)(Args...)) {
        Erase(ListenerKey::Of(listener, method));
    }
    void Remove(void (*function)(Args...)) { Erase(ListenerKey::Of(nullptr, function)); }
    template <typename Owner>
    void Remove(Owner* owner, int tag) {
        Erase(ListenerKey::Of(owner, tag));
    }

    // Removes every listener whose object is owner.
    void RemoveAllOf(const void* owner) {
        for (auto& entry : _entries) {
            if (entry->key.object == owner)
                entry->connected = false;
        }
        Compact();
    }
    void RemoveAll() {
        for (auto& entry : _entries)
            entry->connected = false;
        _entries.clear();
    }

    bool Contains(const ListenerKey& key) const {
        return std::any_of(_entries.begin(), _entries.end(),
                           [&](const auto& entry) { return entry->connected && entry->key == key; });
    }
    std::size_t Count() const { return _entries.size(); }

    // Listeners added during a dispatch wait for the next one; listeners
    // removed during it are no longer called.
    void Dispatch(Args... args) {
        auto snapshot = _entries;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            Entry& entry = **it;
            if (!entry.connected)
                continue;
            if (entry.life && !entry.life->alive) {
                entry.connected = false;
                continue;
            }
            entry.callback(args...);
        }
        Compact();
    }

private:
    struct Entry {
        ListenerKey key;
        Callback callback;
        std::shared_ptr<ObjectLife> life;
        bool connected = true;
    };

    template <typename T>
    static std::shared_ptr<ObjectLife> LifeOf(T* listener) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return listener ? listener->Life() : nullptr;
        } else {
            return nullptr;
        }
    }

    void Insert(const ListenerKey& key, Callback callback, std::shared_ptr<ObjectLife> life) {
        if (Contains(key))
            return;
        _entries.push_back(std::make_shared<Entry>(Entry{key, std::move(callback), std::move(life)}));
    }

    void Erase(const ListenerKey& key) {
        for (auto& entry : _entries) {
            if (entry->key == key)
                entry->connected = false;
        }
        Compact();
    }

    void Compact() {
        std::erase_if(_entries, [](const auto& entry) {
            return !entry->connected || (entry->life && !entry->life->alive);
        });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace engine
