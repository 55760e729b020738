#pragma once

#include <string>
#include <vector>

namespace game {

// The application settings asset (one instance, content/config/VLGameSetting.json).
// The defaults are those of a newly created asset.
struct VLGameSetting {
    std::string gameName = "Prototype";
    std::string packageName = "com.vorlap.prototype";
    std::string gameVersion = "1.0";
    int bundleVersion = 1;
    int buildVersion = 0;
    std::string appstoreId;
    std::string interId;   // mediation interstitial unit
    std::string rewardId;  // mediation rewarded unit
    std::string bannerId;  // mediation banner unit
    std::string admobAndroidId;
    std::vector<std::string> admobBannerIds;
    std::vector<std::string> aoaListIds;              // app-open ad units by tier
    std::string firebaseEventPrefix = "vlPrototype";  // joined to event names as "{0}_{1}"
};

}  // namespace game
