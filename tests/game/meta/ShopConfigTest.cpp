/*
 * Checks the shop's page configuration in two ways: the shipped file must load and cover the
 * catalogue, and damaged copies of it must be refused with an error that points at the fault. The
 * damaged copies come from Edited, which changes one thing in the shipped JSON, so each case fails
 * for a single reason.
 */
#include "game/meta/ShopConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"
#include "game/util/ContentPaths.h"

namespace game::testing {
namespace {

TEST(ShopConfigTest, TheShippedPagesHoldEverySkinAndBackpackOnce) {
    ShopConfig::ReadResult pages = ShopConfig::Load();
    ASSERT_TRUE(pages.config) << pages.error->Message();
    ASSERT_EQ(pages.config->tabs.size(), 4u);
    std::size_t skins = 0;
    // Tabs 0 to 2 hold the skins and tab 3 the backpacks, so the two are counted separately.
    for (int index = 0; index < 3; ++index)
        skins += pages.config->tabs[static_cast<std::size_t>(index)].items.size();
    EXPECT_EQ(skins, static_cast<std::size_t>(kSkinValueCount - 1));
    EXPECT_EQ(pages.config->tabs[3].type, ShopButton::BUTTON_TYPE::BACKPACK);
    EXPECT_EQ(pages.config->tabs[3].items.size(), static_cast<std::size_t>(kBackpackValueCount - 1));
    // The first unlock comes within a few levels (a level pays about 100 + 10 per knock-out).
    EXPECT_LE(pages.config->tabs[0].price, 3 * 150);
}

// The shipped file with one change made by edit.
std::string Edited(const std::function<void(nlohmann::json&)>& edit) {
    auto text = ContentPaths::ReadText(ShopConfig::kFile, 64 * 1024, nullptr);
    // If the file cannot be read, an empty object is edited instead, and the case then tends to
    // fail on its expected field.
    nlohmann::json root = nlohmann::json::parse(text.value_or("{}"));
    edit(root);
    return root.dump();
}

TEST(ShopConfigTest, ABadFileNamesTheFieldAndTheProblem) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
        const char* field;
        const char* problem;
    };
    const Case cases[] = {
        {"a skin on no tab", [](nlohmann::json& root) { root["tabs"][0]["items"].erase(1); }, "tabs",
         "Skin1 is on no tab"},
        {"a skin on two tabs", [](nlohmann::json& root) { root["tabs"][1]["items"][0] = "Skin1"; },
         "tabs[1].items[0]", "already on a tab"},
        {"an unknown name", [](nlohmann::json& root) { root["tabs"][0]["items"][0] = "Skin99"; },
         "tabs[0].items[0]", "is not a SKIN name"},
        {"skins on the backpack tab", [](nlohmann::json& root) { root["tabs"][3]["type"] = "SKIN"; },
         "tabs[3].type", "must hold BACKPACK"},
        {"a free unlock", [](nlohmann::json& root) { root["tabs"][2]["price"] = 0; }, "tabs[2].price", ""},
        {"a fifth tab", [](nlohmann::json& root) { root["tabs"].push_back(root["tabs"][0]); }, "tabs",
         "1 to 4 tabs"},
        {"an unknown member", [](nlohmann::json& root) { root["tabs"][0]["cost"] = 5; }, "tabs[0]", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Parse gets text from memory, yet the error must still name the shipped file.
        ShopConfig::ReadResult result = ShopConfig::Parse(Edited(test.edit));
        ASSERT_FALSE(result.config);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->file, ShopConfig::kFile);
        // Both texts are matched as substrings, so "tabs" also accepts a longer path, and an empty
        // problem leaves the wording unchecked.
        EXPECT_NE(result.error->field.find(test.field), std::string::npos) << result.error->Message();
        EXPECT_NE(result.error->problem.find(test.problem), std::string::npos) << result.error->Message();
    }
    // Text that is not JSON must come back as an error and not as an exception.
    EXPECT_TRUE(ShopConfig::Parse("not json").error);
}

}  // namespace
}  // namespace game::testing
