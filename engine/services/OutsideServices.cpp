/*
 * Keeps one process-wide ServiceSet that Install and Clear overwrite whole and the accessors read.
 * It starts with null pointers, and replacing the set destroys no service.
 */
#include "engine/services/OutsideServices.h"

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

ServiceSet& Current() {
    static ServiceSet services;
    return services;
}

[[maybe_unused]] const bool kServicesReset = ProcessState::Register([] { Current() = ServiceSet{}; });

}  // namespace

void OutsideServices::Install(const ServiceSet& services) {
    Current() = services;
}

void OutsideServices::Clear() {
    Current() = ServiceSet{};
}

const ServiceSet& OutsideServices::Installed() {
    return Current();
}

}  // namespace engine
