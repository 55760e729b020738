/*
 * Turns the prize file into a checked list and keeps one copy of it for the process. Load reads
 * the text and hands it to Parse, which passes one ContentReader through every step and returns
 * either a config or an error. Current loads on first use and stores the result, or the fallback
 * row when loading fails; Install puts a given config in the same place.
 */
#include "game/meta/DailyPrizesConfig.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/util/ContentPaths.h"
#include "game/util/JsonText.h"

namespace game {

namespace {

constexpr std::size_t kMaxFileBytes = 16 * 1024;
constexpr int kMaxCoins = 1'000'000;

// A static inside the function is built at the first call, so its use does not depend on the order
// in which files initialise.
std::optional<DailyPrizesConfig>& Installed() {
    static std::optional<DailyPrizesConfig> installed;
    return installed;
}

// The constant exists only so that Register runs during static initialisation; nothing reads it,
// hence maybe_unused.
[[maybe_unused]] const bool kInstalledResets = engine::ProcessState::Register([] { Installed().reset(); });

void ReadPrize(const nlohmann::json& element, const std::string& field, ContentReader& read,
               std::vector<DailyPrizesConfig::Prize>& prizes) {
    if (!read.Object(element, field, {"coins", "skin"}))
        return;
    const bool coins = ContentReader::Has(element, "coins");
    const bool skin = ContentReader::Has(element, "skin");
    // Equal flags mean that both keys are there or neither is.
    if (coins == skin) {
        read.Fail(field, "needs exactly one of \"coins\" and \"skin\"");
        return;
    }
    DailyPrizesConfig::Prize prize;
    if (coins) {
        read.Int(element, field, "coins", prize.coins, 1, kMaxCoins);
    } else {
        prize.type = ITEM_TYPE::SKIN;
        read.EnumName(element, field, "skin", prize.skin, SkinFromName);
        if (read.Ok() && prize.skin == Skin::None)
            read.Fail(ContentReader::Join(field, "skin"), "must name a skin, found \"None\"");
    }
    // Reached after a failed read as well; Parse drops the whole list once the reader holds an
    // error.
    prizes.push_back(prize);
}

// What a broken file leaves the row with: coins rising day by day.
DailyPrizesConfig Fallback() {
    DailyPrizesConfig config;
    // Day 1 gives 100 coins and day 6 gives 600.
    for (int day = 1; day <= DailyPrizesConfig::kConfiguredDays; ++day)
        config.prizes.push_back({ITEM_TYPE::COIN, 100 * day, Skin::Default});
    return config;
}

}  // namespace

DailyPrizesConfig::ReadResult DailyPrizesConfig::Parse(std::string_view text) {
    ContentReader read(kFile);
    auto parsed = JsonText::Parse(text, JsonLimits{kMaxFileBytes, 6});
    if (!parsed) {
        read.Fail("", parsed.problem);
        return {std::nullopt, read.error()};
    }
    const nlohmann::json& root = *parsed.value;
    DailyPrizesConfig config;
    if (read.Object(root, "", {"prizes"})) {
        if (!ContentReader::Has(root, "prizes"))
            read.Fail("prizes", "missing");
        const std::size_t count =
            read.Array(root, "", "prizes", [&](const nlohmann::json& element, const std::string& field) {
                // After one bad entry the rest are passed over, so the first problem is the one
                // reported.
                if (read.Ok())
                    ReadPrize(element, field, read, config.prizes);
            });
        // Checked only while nothing else has failed, so a missing array is not also reported as a
        // wrong count.
        if (read.Ok() && count != kConfiguredDays)
            read.Fail("prizes", "needs " + std::to_string(kConfiguredDays) + " prizes (days 1 to 6), found " +
                                    std::to_string(count));
    }
    if (!read.Ok())
        return {std::nullopt, read.error()};
    return {std::move(config), std::nullopt};
}

DailyPrizesConfig::ReadResult DailyPrizesConfig::Load() {
    std::string problem;
    auto text = ContentPaths::ReadText(kFile, kMaxFileBytes, &problem);
    if (!text)
        return {std::nullopt, ContentError{kFile, "", problem}};
    return Parse(*text);
}

// The reference points into the process-wide copy: Install changes what it shows, and a reset ends
// its life.
const DailyPrizesConfig& DailyPrizesConfig::Current() {
    std::optional<DailyPrizesConfig>& installed = Installed();
    if (!installed) {
        ReadResult result = Load();
        if (result.config) {
            installed = std::move(result.config);
        } else {
            // The error can be dereferenced because Load and Parse fill it whenever they return no
            // config.
            engine::Log::Error("[DailyReward] " + result.error->Message() + "; the row pays plain coins");
            installed = Fallback();
        }
    }
    return *installed;
}

void DailyPrizesConfig::Install(DailyPrizesConfig config) {
    Installed() = std::move(config);
}

}  // namespace game
