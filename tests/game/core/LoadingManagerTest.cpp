/*
 * Checks when a requested scene becomes active and what happens around that moment. The fixture
 * collects timed start, active and finish entries in one journal, fed by the global event hub and
 * the world's scene event. The tests set the GameLinks hooks they need, call LoadScene, let time
 * run, and then read the journal or their own counters. Hooks are set before LoadScene so that the
 * load sees them from its first step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/game/core/CoreTestSupport.h"

namespace game::testing {
namespace {

class LoadingManagerTest : public CoreTest {
protected:
    LoadingManagerTest() {
        // Ads need a game manager with loaded data; kept from starting its own load.
        CreateGameManager()->SetEnabled(false);
        EventGlobalManager* hub = Singleton<EventGlobalManager>::Instance();
        hub->OnStartLoadScene.Add(this, 1, [this] { journal.push_back("start " + Now()); });
        hub->OnFinishLoadScene.Add(this, 2, [this] { journal.push_back("finish " + Now()); });
        world->scenes().sceneLoaded.Add(this, 3, [this](engine::Scene scene) {
            journal.push_back("active " + scene.name + " " + Now());
        });
        loading = Singleton<LoadingManager>::Instance();
    }

    std::string Now() const {
        char text[16];
        // Unscaled time keeps the entries independent of the game's time scale. One decimal is
        // enough for the tests, which compare the text or parse the number back.
        std::snprintf(text, sizeof text, "%.1f", engine::Time::unscaledTime());
        return text;
    }

    std::vector<std::string> journal;
    LoadingManager* loading = nullptr;
};

TEST_F(LoadingManagerTest, WithAdsOffTheSceneActivatesAsSoonAsItIsLoaded) {
    GameLinks::Current().shouldShowAds = [] { return std::optional<bool>(false); };
    std::vector<std::string> seen;
    // The action reads currentScene only when it is run, so the recorded name shows whether the
    // manager switched scenes before calling it.
    loading->LoadScene(
        SceneIndex::ColorRace, [&] { seen.push_back(std::string(SceneIndexName(loading->currentScene))); },
        false);
    RunSeconds(2, 0.1);
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0], "start 0.0");
    EXPECT_EQ(journal[1].substr(0, 16), "active ColorRace");
    // The time starts at index 17: "active ColorRace" takes 16 characters and a space follows, so
    // "active ColorRace 0.3" would give 0.3.
    EXPECT_LT(std::stod(journal[1].substr(17)), 2.0);
    EXPECT_EQ(seen, std::vector<std::string>{"ColorRace"}) << "the action sees the new scene as current";
}

TEST_F(LoadingManagerTest, WithAdsOnAndNoOpenAdTheSceneWaitsSixSeconds) {
    loading->LoadScene(SceneIndex::Challenge, nullptr, false);
    // 5.5 s is short of the six second hold, so only the start entry exists. The next 1.5 s brings
    // the total to 7 s, past the hold.
    RunSeconds(5.5, 0.1);
    EXPECT_EQ(journal.size(), 1u) << "still held";
    RunSeconds(1.5, 0.1);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[1].substr(0, 16), "active Challenge");
    EXPECT_NEAR(std::stod(journal[1].substr(17)), 6.1, 0.25);
}

TEST_F(LoadingManagerTest, AnOpenAdShownEndsTheWaitAtOnce) {
    bool shown = false;
    // The hook reads a local flag by reference. Flipping the flag later ends the wait only because
    // the load asks again while it is held. The whole test lasts 3 s, well under the six second
    // hold.
    GameLinks::Current().firstOpenAdShown = [&] { return shown; };
    loading->LoadScene(SceneIndex::Gameplay, nullptr, false);
    RunSeconds(2, 0.1);
    EXPECT_EQ(journal.size(), 1u);
    shown = true;
    RunSeconds(1, 0.1);
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[1].substr(0, 15), "active Gameplay");
}

TEST_F(LoadingManagerTest, StoredActionsSurviveUntilReplacedOrCleared) {
    GameLinks::Current().shouldShowAds = [] { return std::optional<bool>(false); };
    int first = 0, second = 0;
    loading->LoadScene(
        SceneIndex::ColorRace, [&] { ++first; }, false);
    RunSeconds(2, 0.1);
    // A null action with false as the last argument keeps the stored one, so the first action runs
    // a second time.
    loading->LoadScene(SceneIndex::ColorRace, nullptr, false);
    RunSeconds(2, 0.1);
    EXPECT_EQ(first, 2);
    loading->LoadScene(
        SceneIndex::ColorRace, [&] { ++second; }, false);
    RunSeconds(2, 0.1);
    // With true as the last argument the null action clears the stored one, so this load raises
    // neither counter.
    loading->LoadScene(SceneIndex::ColorRace, nullptr, true);
    RunSeconds(2, 0.1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(LoadingManagerTest, TheLoadingBarIsResetThenFollowsTheLoad) {
    GameLinks::Current().shouldShowAds = [] { return std::optional<bool>(false); };
    std::vector<std::pair<float, float>> bar;
    GameLinks::Current().loadingProgress = [&](float target, float speed) {
        bar.emplace_back(target, speed);
    };
    loading->LoadScene(SceneIndex::Gameplay, nullptr, false);
    RunSeconds(2, 0.1);
    ASSERT_GE(bar.size(), 3u);
    // The reset comes first as target 0 at speed 0. The following call uses speed 0.15, and the
    // last one sends the bar to 1 at speed 2.
    EXPECT_EQ(bar.front(), std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(bar[1].second, 0.15f);
    EXPECT_EQ(bar.back(), std::make_pair(1.0f, 2.0f));
}

}  // namespace
}  // namespace game::testing
