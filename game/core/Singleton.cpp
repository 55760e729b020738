/*
 * Holds the parts of the singleton templates that do not depend on the managed type: readable type
 * names, the two log texts and the marking of objects that outlive a scene.
 */
#include "game/core/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game::detail {

std::string SingletonTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // A failed demangle falls back to the raw type name. On success "game::GameManager" is
    // shortened to "GameManager" below.
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    constexpr std::string_view kOwnNamespace = "game::";
    if (name.starts_with(kOwnNamespace))
        name.erase(0, kOwnNamespace.size());
    return name;
}

void WarnSingletonAfterQuit(const std::string& typeName) {
    engine::Log::Warning("[Singleton] Instance '" + typeName +
                         "' already destroyed on application quit. Won't create again - returning null.");
}

void ReportDuplicateSingletons() {
    engine::Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
        "the "
        "scene might fix it.");
}

void KeepAcrossScenes(engine::GameObject& object) {
    engine::GameObject& root = object.transform().root().gameObject();
    // Instance and Awake can both get here for one object; the check marks its root once.
    if (!root.persistent())
        root.world().DontDestroyOnLoad(&root);
}

}  // namespace game::detail
