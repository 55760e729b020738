#pragma once

#include <nlohmann/json.hpp>

#include "engine/prefs/PreferencesStore.h"
#include "game/core/Database.h"
#include "game/core/GameHost.h"
#include "tests/game/meta/MetaTestSupport.h"

namespace game::testing {

// The meta-game tests' world with the reward popups' templates: every skin
// and backpack owned or locked on request, and the saved data read back from
// the store.
class RewardTest : public MetaTest {
protected:
    using MetaTest::MetaTest;

    void OwnAllSkins(bool owned) {
        for (std::size_t index = 0; index < user().skinStatus1.size(); ++index)
            user().skinStatus1[index] = owned || index == 0 ? 1 : 0;
    }
    void OwnAllBackpacks(bool owned) {
        for (int& status : user().backPackStatus1)
            status = owned ? 1 : 0;
    }
    // The user object of the stored save.
    static nlohmann::json SavedUser() {
        const std::string text = GameHost::Prefs().GetString(Database::kKey);
        nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
        return save.is_object() ? save["user"] : nlohmann::json();
    }
};

}  // namespace game::testing
