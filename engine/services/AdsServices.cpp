#include "engine/services/AdsServices.h"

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

AdsOverlay* AdsServices::Overlay() {
    return InstalledOverlay();
}

}  // namespace engine
