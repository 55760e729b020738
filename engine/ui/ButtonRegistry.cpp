/*
 * Keeps buttons under path names. The entry of a destroyed button stays in the map until it is
 * unregistered, replaced or cleared; Find returns null for it and Paths leaves it out.
 */
#include "engine/ui/ButtonRegistry.h"

namespace engine::ui {

void ButtonRegistry::Register(const std::string& path, Button* button) {
    _buttons[path] = Ref<Button>(button);
}

void ButtonRegistry::Unregister(const std::string& path) {
    _buttons.erase(path);
}

Button* ButtonRegistry::Find(const std::string& path) const {
    auto found = _buttons.find(path);
    return found == _buttons.end() ? nullptr : found->second.Get();
}

std::vector<std::string> ButtonRegistry::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, button] : _buttons) {
        if (button)
            paths.push_back(path);
    }
    return paths;
}

}  // namespace engine::ui
