#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace engine::ui {

// Buttons by a path name ("MainScreen/settingButton": the panel, then the
// field), so scripts and the automation can find a button and press it. A
// destroyed button reads as missing; registering a name again replaces it.
class ButtonRegistry {
public:
    void Register(const std::string& path, Button* button);
    void Unregister(const std::string& path);
    // The live button registered under path, or null.
    Button* Find(const std::string& path) const;
    // Every path whose button is still alive, in name order.
    std::vector<std::string> Paths() const;
    void Clear() { _buttons.clear(); }

private:
    std::map<std::string, Ref<Button>> _buttons;
};

}  // namespace engine::ui
