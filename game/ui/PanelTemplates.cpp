/*
 * Keeps one process-wide map from template name to panel type and factory, built on first use;
 * registering, finding and listing go through the same table.
 */
#include "game/ui/PanelTemplates.h"

#include "engine/core/ProcessState.h"

namespace game {

std::map<TemplateId, PanelTemplates::Entry>& PanelTemplates::Table() {
    static std::map<TemplateId, Entry> table;
    [[maybe_unused]] static const bool resets = engine::ProcessState::Register([] { Table().clear(); });
    return table;
}

void PanelTemplates::Register(const TemplateId& name, UiPanelType id, engine::Template build) {
    Table()[name] = Entry{id, std::move(build)};
}

const PanelTemplates::Entry* PanelTemplates::Find(const TemplateId& name) {
    // The pointer stays good while other names are added, but not after a reset clears the map.
    auto found = Table().find(name);
    return found == Table().end() ? nullptr : &found->second;
}

std::vector<TemplateId> PanelTemplates::Names() {
    std::vector<TemplateId> names;
    for (const auto& [name, entry] : Table())
        names.push_back(name);
    return names;
}

}  // namespace game
