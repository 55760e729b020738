/*
 * Answers key queries through one process-wide flag; Pressed tests the cheap flag first, then
 * needs a current world whose UI has no focused field, so Enabled can be true while Pressed is
 * false.
 */
#include "game/ui/DebugKeys.h"

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {
bool g_enabled = false;
// Hands ProcessState a reset that switches the flag off again.
[[maybe_unused]] const bool kDebugKeysReset = engine::ProcessState::Register([] { g_enabled = false; });
}  // namespace

void DebugKeys::SetEnabled(bool enabled) {
    g_enabled = enabled;
}

bool DebugKeys::Enabled() {
    return g_enabled;
}

bool DebugKeys::Pressed(std::string_view key) {
    if (!g_enabled)
        return false;
    engine::World* world = engine::World::CurrentOrNull();
    if (!world)
        return false;
    if (const auto* ui = world->FindSystem<engine::ui::UiSystem>(); ui && ui->focusedField())
        return false;
    return engine::Input::GetKeyDown(key);
}

}  // namespace game
