/*
 * Turns the shop's JSON text into checked pages and holds the one installed set. Load passes the
 * file's text to Parse, which reads the tabs through ReadTab and then runs CheckCoverage over the
 * whole result. One ContentReader carries the error through these steps, so Parse returns either a
 * config or an error. Reading installs nothing: a caller hands the config to Install, and Current
 * returns it from then on.
 */
#include "game/meta/ShopConfig.h"

#include <set>
#include <utility>

#include "engine/core/ProcessState.h"
#include "game/core/GameData.h"
#include "game/util/JsonText.h"

namespace game {

namespace {

using BUTTON_TYPE = ShopButton::BUTTON_TYPE;

// 65,536 bytes, applied when the file is loaded and again when its text is parsed.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// A local static is built on first use, so it is ready even for a caller that runs during static
// initialization.
ShopConfig& Installed() {
    static ShopConfig installed;
    return installed;
}

[[maybe_unused]] const bool kInstalledResets =
    engine::ProcessState::Register([] { Installed() = ShopConfig{}; });

std::optional<BUTTON_TYPE> TypeFromName(std::string_view name) {
    if (name == "SKIN")
        return BUTTON_TYPE::SKIN;
    if (name == "BACKPACK")
        return BUTTON_TYPE::BACKPACK;
    return std::nullopt;
}

const char* TypeName(BUTTON_TYPE type) {
    return type == BUTTON_TYPE::SKIN ? "SKIN" : "BACKPACK";
}

std::optional<int> ItemFromName(BUTTON_TYPE type, std::string_view name) {
    if (type == BUTTON_TYPE::SKIN) {
        auto skin = SkinFromName(name);
        // None can be a known name, yet it is no item that a tab could hold.
        if (!skin || *skin == Skin::None)
            return std::nullopt;
        return static_cast<int>(*skin);
    }
    auto backpack = BackpackFromName(name);
    if (!backpack || *backpack == BACKPACK::NONE)
        return std::nullopt;
    return static_cast<int>(*backpack);
}

std::string ItemName(BUTTON_TYPE type, int id) {
    return type == BUTTON_TYPE::SKIN ? SkinName(static_cast<Skin>(id))
                                     : BackpackName(static_cast<BACKPACK>(id));
}

// Every tab is known to be read; each item of each type on exactly one tab.
void CheckCoverage(const ShopConfig& config, ContentReader& read) {
    for (BUTTON_TYPE type : {BUTTON_TYPE::SKIN, BUTTON_TYPE::BACKPACK}) {
        const int count = type == BUTTON_TYPE::SKIN ? kSkinValueCount - 1 : kBackpackValueCount - 1;
        std::set<int> listed;
        for (const ShopConfig::TabConfig& tab : config.tabs) {
            if (tab.type == type)
                listed.insert(tab.items.begin(), tab.items.end());
        }
        // Ids 0 to count - 1 must each be listed, so a new skin or backpack needs a place in the
        // shop file too. The loop ends at the first one missing.
        for (int id = 0; id < count && read.Ok(); ++id) {
            if (!listed.contains(id))
                read.Fail("tabs", ItemName(type, id) + " is on no tab");
        }
    }
}

void ReadTab(const nlohmann::json& element, const std::string& field, std::size_t index, ContentReader& read,
             std::set<std::pair<BUTTON_TYPE, int>>& seen, ShopConfig& config) {
    if (!read.Object(element, field, {"name", "price", "type", "color", "items"}))
        return;
    // color is not in this list, so leaving it out is no error here; the field starts out white.
    for (const char* member : {"name", "price", "type", "items"}) {
        if (read.Ok() && !ContentReader::Has(element, member))
            read.Fail(ContentReader::Join(field, member), "missing");
    }
    ShopConfig::TabConfig tab;
    read.String(element, field, "name", tab.name);
    if (read.Ok() && (tab.name.empty() || tab.name.size() > ShopConfig::kMaxNameLength))
        read.Fail(ContentReader::Join(field, "name"), "must be 1 to 16 characters long");
    read.Int(element, field, "price", tab.price, 1, ShopConfig::kMaxPrice);
    read.EnumName(element, field, "type", tab.type, TypeFromName);
    read.Color(element, field, "color", tab.color);
    if (!read.Ok())
        return;
    // The position decides the type: index 3 must hold backpacks, 0 to 2 skins. At 8 items a tab
    // that leaves room for 24 skins and 8 backpacks.
    const BUTTON_TYPE expected =
        static_cast<int>(index) == ShopConfig::kBackpackTab ? BUTTON_TYPE::BACKPACK : BUTTON_TYPE::SKIN;
    if (tab.type != expected) {
        read.Fail(
            ContentReader::Join(field, "type"),
            std::string("this tab must hold ") + TypeName(expected) + " items, found " + TypeName(tab.type));
        return;
    }
    std::vector<std::string> names;
    read.StringList(element, field, "items", names);
    if (!read.Ok())
        return;
    if (names.empty() || names.size() > static_cast<std::size_t>(ShopConfig::kMaxItemsPerTab)) {
        read.Fail(ContentReader::Join(field, "items"),
                  "needs 1 to 8 items, found " + std::to_string(names.size()));
        return;
    }
    // seen spans all tabs and pairs the type with the id. Skin 0 and backpack 0 therefore do not
    // collide, while a skin listed twice is refused, be it on one tab or on two.
    for (std::size_t item = 0; item < names.size() && read.Ok(); ++item) {
        const std::string itemField = ContentReader::Join(field, "items") + "[" + std::to_string(item) + "]";
        auto id = ItemFromName(tab.type, names[item]);
        if (!id) {
            read.Fail(itemField, "\"" + names[item] + "\" is not a " + TypeName(tab.type) + " name");
        } else if (!seen.insert({tab.type, *id}).second) {
            read.Fail(itemField, "\"" + names[item] + "\" is already on a tab");
        } else {
            tab.items.push_back(*id);
        }
    }
    // A tab cut short by a bad item is added as well, but Parse drops the whole config once the
    // reader holds an error.
    config.tabs.push_back(std::move(tab));
}

}  // namespace

ShopConfig::ReadResult ShopConfig::Parse(std::string_view text) {
    ContentReader read(kFile);
    auto parsed = JsonText::Parse(text, JsonLimits{kMaxFileBytes, 8});
    if (!parsed) {
        read.Fail("", parsed.problem);
        return {std::nullopt, read.error()};
    }
    const nlohmann::json& root = *parsed.value;
    ShopConfig config;
    if (read.Object(root, "", {"tabs"})) {
        if (!ContentReader::Has(root, "tabs"))
            read.Fail("tabs", "missing");
        std::set<std::pair<BUTTON_TYPE, int>> seen;
        std::size_t index = 0;
        const std::size_t count =
            read.Array(root, "", "tabs", [&](const nlohmann::json& element, const std::string& field) {
                // Elements past the fourth are not read, so a file with too many tabs fails on
                // their number and not on what the extra ones hold.
                if (read.Ok() && index < static_cast<std::size_t>(kMaxTabs))
                    ReadTab(element, field, index, read, seen, config);
                ++index;
            });
        if (read.Ok() && (count < 1 || count > static_cast<std::size_t>(kMaxTabs)))
            read.Fail("tabs", "needs 1 to 4 tabs, found " + std::to_string(count));
        // Coverage comes last because it needs all tabs read. With fewer than four there is no tab
        // for backpacks, so a backpack would be reported as being on no tab.
        if (read.Ok())
            CheckCoverage(config, read);
    }
    if (!read.Ok())
        return {std::nullopt, read.error()};
    return {std::move(config), std::nullopt};
}

ShopConfig::ReadResult ShopConfig::Load() {
    return LoadContentFile(kFile, kMaxFileBytes, &Parse);
}

const ShopConfig& ShopConfig::Current() {
    return Installed();
}

// Replaces the pages in place: a reference from Current stays valid and shows the new ones, but
// references to single tabs or items taken earlier do not survive.
void ShopConfig::Install(ShopConfig config) {
    Installed() = std::move(config);
}

}  // namespace game
