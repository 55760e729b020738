/*
 * Keeps one process-wide set of ad services and one overlay pointer, which the static methods
 * replace and read.
 */
#include "engine/services/AdsServices.h"

#include "engine/core/ProcessState.h"
#include "engine/services/ConsentPlatform.h"

namespace engine {

namespace {

AdsServiceSet& InstalledSet() {
    static AdsServiceSet services;
    return services;
}

AdsOverlay*& InstalledOverlay() {
    static AdsOverlay* overlay = nullptr;
    return overlay;
}

// Registers a reset that empties both the services and the overlay, whereas Clear leaves the
// overlay installed.
[[maybe_unused]] const bool kServicesReset = ProcessState::Register([] {
    InstalledSet() = AdsServiceSet{};
    InstalledOverlay() = nullptr;
});

}  // namespace

void AdsServices::Install(const AdsServiceSet& services) {
    InstalledSet() = services;
}

void AdsServices::Clear() {
    InstalledSet() = AdsServiceSet{};
}

const AdsServiceSet& AdsServices::Installed() {
    return InstalledSet();
}

void AdsServices::SetOverlay(AdsOverlay* overlay) {
    InstalledOverlay() = overlay;
}

// Without a consent platform, requests are allowed; otherwise its answer decides.
bool AdsServices::ConsentAllowsAdRequests() {
    const ConsentPlatform* consent = Consent();
    return !consent || consent->CanRequestAds();
}

AdsOverlay* AdsServices::Overlay() {
    return InstalledOverlay();
}

}  // namespace engine
