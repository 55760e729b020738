#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::ui {

// A widget's event (a click, a new value): listeners bound by name, called
// in the order they were added. A second listener under a name already
// bound replaces the first, so rebinding a handler never doubles it.
template <typename... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    void AddListener(std::string name, Callback callback) {
        for (auto& listener : _listeners) {
            if (listener.name == name) {
                listener.callback = std::move(callback);
                return;
            }
        }
        _listeners.push_back({std::move(name), std::move(callback)});
    }
    void RemoveListener(const std::string& name) {
        std::erase_if(_listeners, [&](const Listener& listener) { return listener.name == name; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::vector<std::string> ListenerNames() const {
        std::vector<std::string> names;
        for (const auto& listener : _listeners)
            names.push_back(listener.name);
        return names;
    }
    std::size_t Count() const { return _listeners.size(); }

    // Listeners added or removed by a listener take effect from the next
    // call: this one runs over a copy.
    void Invoke(Args... args) const {
        auto snapshot = _listeners;
        for (const auto& listener : snapshot) {
            if (listener.callback)
                listener.callback(args...);
        }
    }

private:
    struct Listener {
        std::string name;
        Callback callback;
    };
    std::vector<Listener> _listeners;
};

}  // namespace engine::ui
