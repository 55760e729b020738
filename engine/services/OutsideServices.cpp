/*
 * Holds one process-wide ServiceSet in a function-local static, created on first use; Clear puts a
 * default-constructed set in its place.
 */
#include "engine/services/OutsideServices.h"

namespace engine {
namespace {

ServiceSet& Current() {
    static ServiceSet services;
    return services;
}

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
