#pragma once

#include <string>

namespace game {

// One paid ad impression, as the mediation controller reports it for the
// revenue events.
struct ImpressionData {
    std::string AdFormat;          // "interstitial", "video_reward" or "banner"
    std::string AdUnitIdentifier;  // the ad unit that was shown
    std::string CountryCode;       // of the mediation SDK's configuration
    std::string NetworkName;       // the ad network that served it
    std::string Placement;         // of the show request
    double Revenue = 0;            // US dollars
};

}  // namespace game
