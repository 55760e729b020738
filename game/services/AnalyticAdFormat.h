#pragma once

#include <string_view>

namespace game {

// The ad formats whose revenue is reported. The value names are part of the
// stored revenue keys ("revenueAdinterstitial", ...), so they never change.
enum class AnalyticAdFormat : int {
    interstitial = 0,
    video_rewarded = 1,
    banner = 2,
};

// "interstitial", "video_rewarded", "banner"; "" outside the enumeration.
constexpr std::string_view AnalyticAdFormatName(AnalyticAdFormat format) {
    switch (format) {
        case AnalyticAdFormat::interstitial:
            return "interstitial";
        case AnalyticAdFormat::video_rewarded:
            return "video_rewarded";
        case AnalyticAdFormat::banner:
            return "banner";
    }
    return "";
}

}  // namespace game
