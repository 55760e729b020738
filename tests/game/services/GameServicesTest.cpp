/*
 * Drives the start of GameServices frame by frame and reads the result from its state and from the
 * recorded events. Init starts attribution at once, but analytics and remote config wait for a
 * dependency check whose answer is taken up in a later frame. Until then events and user
 * properties are dropped, not queued. The first test lets the game manager's start reach the
 * services through the links; the others call Init themselves.
 */
#include "game/services/GameServices.h"

#include <thread>

#include "game/core/GameManager.h"
#include "game/services/AnalyticManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/ServiceLinks.h"
#include "tests/game/services/ServicesFixture.h"

namespace game {
namespace {

class GameServicesTest : public testing::ServicesFixture {
protected:
    // Only adds the component; Init is left to the caller, so a test can look at the time between
    // the two.
    GameServices& AddServices() { return *world->CreateGameObject("services")->AddComponent<GameServices>(); }
    // Every record of the event log, as (kind, name) in order.
    std::vector<std::pair<std::string, std::string>> Sequence() {
        std::vector<std::pair<std::string, std::string>> sequence;
        for (const char* kind : {"analytics", "attribution"}) {
            for (const auto& record : Records(kind))
                sequence.emplace_back(kind, record["name"]);
        }
        return sequence;
    }
    std::vector<nlohmann::json> UserProperties() {
        std::vector<nlohmann::json> properties;
        for (const auto& record : Records("analytics")) {
            if (record["name"] == "user_property")
                properties.push_back(record["params"]);
        }
        return properties;
    }
};

TEST_F(GameServicesTest, TheGameManagersStartBringsUpAnalyticsRemoteConfigAndAttribution) {
    // The links must be in place before the game manager starts: this test adds no GameServices
    // itself, and the one found below comes from that start.
    LinkServices(GameLinks::Current());
    StartRun();
    auto* manager = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
    // Set before the first frame, since the start-up takes the property prefix and the version
    // value from here.
    manager->gameSetting.firebaseEventPrefix = "knockabout";
    manager->gameSetting.gameVersion = "1.4";
    RunFrames(30);

    GameServices* services = Singleton<GameServices>::Existing();
    ASSERT_NE(services, nullptr);
    EXPECT_TRUE(services->FirebaseInited());
    EXPECT_EQ(services->firebaseMesssageToken, platform::LocalMessaging::kLocalToken);
    // The clock stands on 1 January, hence the day "1".
    EXPECT_EQ(UserProperties(), (std::vector<nlohmann::json>{
                                    {{"name", "knockabout_LastTimeLogin"}, {"value", "1"}},
                                    {{"name", "knockabout_AppVersion"}, {"value", "1.4"}},
                                }));
    // this-> is needed because the local pointer hides the fixture's member of the same name.
    EXPECT_EQ(this->services->analytics().sessionTimeoutSeconds(), 1800.0);
    EXPECT_EQ(RecordNames("attribution"),
              (std::vector<std::string>{"set_debug", "init", "start", "start_ad_revenue"}));
    const RemoteConfigManager* remote = Singleton<RemoteConfigManager>::Existing();
    ASSERT_NE(remote, nullptr);
    EXPECT_TRUE(remote->isReady);
    EXPECT_TRUE(Logged("Fetch completed successfully!"));

    AnalyticManager::LogEvent("LevelPass", "level", "1");
    const auto analytics = Records("analytics");
    EXPECT_EQ(analytics.back()["name"], "knockabout_LevelPass");
    EXPECT_EQ(analytics.back()["params"], (nlohmann::json{{"level", "1"}}));
}

TEST_F(GameServicesTest, AttributionStartsWithoutWaitingForTheDependencyCheck) {
    StartRun();
    // No frame runs after Init, so whatever is recorded here was done inside the call itself.
    AddServices().Init();
    EXPECT_EQ(RecordNames("attribution"),
              (std::vector<std::string>{"set_debug", "init", "start", "start_ad_revenue"}));
    EXPECT_TRUE(UserProperties().empty());
    EXPECT_FALSE(Singleton<GameServices>::Existing()->FirebaseInited());
}

TEST_F(GameServicesTest, EventsBeforeTheServicesAreUpAreLostForGood) {
    StartRun();
    // The three ClaimAds events meet three states: no component, a component without Init, and
    // Init with the check still open. None of them may turn up later, even once the services are
    // ready.
    AnalyticManager::LogEvent("ClaimAds");
    GameServices& services = AddServices();
    AnalyticManager::LogEvent("ClaimAds");
    AnalyticManager::SetFirebaseUserProperties("Early", "1");
    services.Init();
    AnalyticManager::LogEvent("ClaimAds");
    RunFrames(10);
    ASSERT_TRUE(services.FirebaseInited());
    AnalyticManager::LogEvent("WinLevel", {{"level", "3"}});
    std::vector<std::string> events;
    for (const auto& record : Records("analytics")) {
        if (record["name"] != "user_property")
            events.push_back(record["name"]);
    }
    // Without a game manager the settings asset's default prefix applies.
    EXPECT_EQ(events, std::vector<std::string>{"vlPrototype_WinLevel"});
    for (const auto& property : UserProperties())
        EXPECT_NE(property["name"], "vlPrototype_Early");
}

TEST_F(GameServicesTest, WithoutAnalyticsTheGameRunsWithTheServicesOff) {
    platform::LocalServicesOptions options;
    options.analyticsEnabled = false;
    StartRun(options);
    GameServices& services = AddServices();
    services.Init();
    RunFrames(30);
    EXPECT_FALSE(services.FirebaseInited());
    EXPECT_EQ(services.firebaseApp, nullptr);
    EXPECT_TRUE(services.firebaseMesssageToken.empty());
    EXPECT_EQ(problemLines,
              std::vector<std::string>{"Could not resolve all Firebase dependencies: UnavailableDisabled"});
    AnalyticManager::LogEvent("LevelPass", "level", "1");
    EXPECT_TRUE(Records("analytics").empty());
    const RemoteConfigManager* remote = Singleton<RemoteConfigManager>::Existing();
    // Whether the manager was created at all is left open; it only must not report a completed
    // fetch.
    EXPECT_TRUE(remote == nullptr || !remote->fetchCompleted());
    // The four attribution start-up calls do not depend on the check.
    EXPECT_EQ(RecordNames("attribution").size(), 4u);
}

TEST_F(GameServicesTest, ServiceAnswersArriveEvenInAWorldNobodyPreparedForThem) {
    StartRun();
    // Has to come before AddServices, which builds in the current world.
    world = std::make_unique<engine::World>();  // no main-thread pump attached
    GameServices& services = AddServices();
    services.Init();
    RunFrames(30);
    EXPECT_TRUE(services.FirebaseInited());
    EXPECT_TRUE(Singleton<RemoteConfigManager>::Existing()->isReady);
}

// A dependency check that finishes on a worker thread, as the phone's SDK does.
class WorkerThreadApp final : public engine::ServiceApp {
public:
    engine::ServiceTask<engine::DependencyStatus> CheckAndFixDependenciesAsync() override {
        engine::ServiceTask<engine::DependencyStatus> task;
        // join() makes the timing certain: the task is already complete when it is returned, but
        // it was completed off the main thread. The lambda finishes its own copy, which works
        // because copies of a task share one state.
        std::thread([task]() mutable { task.Complete(engine::DependencyStatus::Available); }).join();
        return task;
    }
    engine::ServiceAppHandle* DefaultInstance() override { return &handle; }
    engine::ServiceAppHandle handle;
};

TEST_F(GameServicesTest, TheSetUpWaitsForTheMainThreadWhenTheCheckEndsOnAWorker) {
    StartRun();
    WorkerThreadApp app;
    engine::ServiceSet set = engine::OutsideServices::Installed();
    // Only the app is replaced; the other services stay those of the run. The set holds the
    // address of a local object, so it is cleared before the test ends.
    set.app = &app;
    engine::OutsideServices::Install(set);
    GameServices& services = AddServices();
    services.Init();
    // Although the check is already over, Init does not do the set-up on the spot; that takes the
    // next frame.
    EXPECT_FALSE(services.FirebaseInited());
    RunFrames(1);
    EXPECT_TRUE(services.FirebaseInited());
    EXPECT_EQ(services.firebaseApp, &app.handle);
    engine::OutsideServices::Clear();
}

TEST_F(GameServicesTest, TheLastLoginPropertyIsTheLocalDayOfTheYear) {
    // 2028-12-31 20:00 UTC is already 2029-01-01 in UTC+7, and 366 in UTC-5.
    struct Case {
        int offset;
        const char* day;
    };
    for (const Case testCase : {Case{7 * 3600, "1"}, Case{-5 * 3600, "366"}}) {
        SCOPED_TRACE(testCase.day);
        clock.now = 1861905600;
        clock.offset = testCase.offset;
        StartRun();
        // The log may still hold records of the first pass, so this pass is judged from its own
        // first property, the last-login one. The size check below guards the index.
        const std::size_t before = UserProperties().size();
        AddServices().Init();
        RunFrames(5);
        const auto properties = UserProperties();
        ASSERT_GE(properties.size(), before + 1);
        EXPECT_EQ(properties[before]["value"], testCase.day);
    }
}

}  // namespace
}  // namespace game
