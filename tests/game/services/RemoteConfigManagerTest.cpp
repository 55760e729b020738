/*
 * Runs RemoteConfigManager against a local service that reads a JSON file, or against a scripted
 * one, and checks which values reach the fields bound to keys. StartAsync registers the current
 * values of the bound fields as defaults, and the fetch begins one frame after they are in. When
 * it succeeds, values are copied to the bound fields, and the manager keeps those of unbound keys.
 * A single bad value costs only that key, while an unreadable file fails the fetch and leaves the
 * defaults in force.
 */
#include "game/services/RemoteConfigManager.h"

#include "tests/game/services/ServicesFixture.h"

namespace game {
namespace {

// Fields of other parts, as the ads code would bind them.
struct AdFields {
    // The starting values matter: whatever a bound field holds when StartAsync runs is registered
    // as the default of its key.
    bool shouldShowOpenAds = true;
    bool shouldShowResumeAds = true;
    int waterfallTierCount = 3;
    int tryGetAoaTime = -1;
    bool enableGdpr = true;
    float interCooldown = 30;
    std::vector<std::string> admobBannerIds{"banner-a"};
};

class RemoteConfigManagerTest : public testing::ServicesFixture {
protected:
    // nullopt means no server file, whereas an empty string writes an empty file, which counts as
    // unreadable. The binds are made before StartAsync, because the defaults are taken from the
    // bound fields. A failed ASSERT leaves only this helper, not the calling test.
    void Start(std::optional<std::string> serverText) {
        platform::LocalServicesOptions options;
        if (serverText)
            options.remoteConfigFile = WriteFile("server.json", *serverText);
        StartRun(options);
        remote = world->CreateGameObject("remote")->AddComponent<RemoteConfigManager>();
        ASSERT_TRUE(remote->Bind("AppOpenAds", &ads.shouldShowOpenAds));
        ASSERT_TRUE(remote->Bind("AppResumeAds", &ads.shouldShowResumeAds));
        ASSERT_TRUE(remote->Bind("WaterfallTierCount", &ads.waterfallTierCount));
        ASSERT_TRUE(remote->Bind("TryGetAOATime", &ads.tryGetAoaTime));
        ASSERT_TRUE(remote->Bind("GDPR", &ads.enableGdpr));
        ASSERT_TRUE(remote->Bind("InterAdsCooldown", &ads.interCooldown));
        ASSERT_TRUE(remote->Bind("AdmobBannerIds", &ads.admobBannerIds));
    }
    // Starts the manager and runs frames until the fetch is over.
    void FetchAll() {
        remote->StartAsync();
        RunFrames(20);
    }
    // The log lines from "Fetch completed successfully!" on, infos only.
    std::vector<std::string> CopyLines() const {
        // Without the marker line the result is empty. Problems are left out by comparing text,
        // since logLines holds them together with the infos.
        auto start = std::find(logLines.begin(), logLines.end(), "Fetch completed successfully!");
        std::vector<std::string> lines;
        for (auto it = start; it != logLines.end(); ++it) {
            if (std::find(problemLines.begin(), problemLines.end(), *it) == problemLines.end())
                lines.push_back(*it);
        }
        return lines;
    }

    AdFields ads;
    RemoteConfigManager* remote = nullptr;
};

TEST_F(RemoteConfigManagerTest, WithoutServerValuesEveryFieldGetsItsRegisteredDefault) {
    Start(std::nullopt);
    // Set after Bind and before StartAsync, which shows that defaults are read at the start and
    // not when binding.
    ads.interCooldown = 45;  // a value set in the scene becomes the registered default
    FetchAll();
    EXPECT_TRUE(remote->isReady);
    EXPECT_EQ(CopyLines(), (std::vector<std::string>{
                               "Fetch completed successfully!",
                               "AppOpenAds True",
                               "AppResumeAds True",
                               "config_max_day_send_revenue 1",
                               "min_value_revenue 0.1",
                               "WaterfallTierCount 3",
                               "AdsEnabled True",
                               "TryGetAOATime -1",
                               "IdleInterAdsShowInterval 20",
                               "InterAdsShowInterval 25",
                               "GDPR True",
                               "AdmobBannerIds [1 id]",
                               "InterAdsCooldown 45",
                               "Remote data loaded and ready (last fetch time 2026-01-01 09:00:00).",
                           }));
    EXPECT_TRUE(problemLines.empty());
    EXPECT_EQ(ads.interCooldown, 45.0f);
    EXPECT_EQ(ads.admobBannerIds, std::vector<std::string>{"banner-a"});
    EXPECT_EQ(remote->minValueRevenue, 0.1f);
    // TestFillAOA has a registered default although no line above names it. Read as text, the id
    // list is a JSON array.
    EXPECT_EQ(services->remoteConfig().GetValue("TestFillAOA").StringValue(), "false");
    EXPECT_EQ(services->remoteConfig().GetValue("AdmobBannerIds").StringValue(), R"(["banner-a"])");
}

TEST_F(RemoteConfigManagerTest, TheFetchStartsOneFrameAfterTheDefaultsAreIn) {
    Start(std::nullopt);
    remote->StartAsync();
    int frames = 0;
    // fetchCompleted() turns true once the defaults are in, before the service has begun to fetch;
    // the next frame begins it. The limit of 10 keeps a failure from looping for ever.
    while (!remote->fetchCompleted() && frames < 10) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_TRUE(remote->fetchCompleted());
    EXPECT_NE(services->remoteConfig().Info().lastFetchStatus, engine::LastFetchStatus::Pending);
    RunFrames(1);
    EXPECT_EQ(services->remoteConfig().Info().lastFetchStatus, engine::LastFetchStatus::Pending);
    EXPECT_FALSE(remote->isReady);
}

TEST_F(RemoteConfigManagerTest, ServerValuesReachEveryDestination) {
    // Mixes the forms a server may send: flags as false, "0", "false" and "no", numbers with and
    // without a fraction, and the id list as JSON inside a JSON string. Zero is a valid cooldown.
    Start(R"({
        "AppOpenAds": false, "AppResumeAds": "0", "config_max_day_send_revenue": 3,
        "min_value_revenue": 0.25, "WaterfallTierCount": 2, "AdsEnabled": "false",
        "TryGetAOATime": 0, "IdleInterAdsShowInterval": 12.5, "InterAdsShowInterval": 40,
        "GDPR": "no", "AdmobBannerIds": "[\"ca-app-pub-1/111\", \"ca-app-pub-1/222\"]",
        "InterAdsCooldown": 0, "ShowInterInSession": false
    })");
    FetchAll();
    EXPECT_FALSE(ads.shouldShowOpenAds);
    EXPECT_FALSE(ads.shouldShowResumeAds);
    EXPECT_EQ(remote->configMaxDaySendRevenue, 3);
    EXPECT_EQ(remote->minValueRevenue, 0.25f);
    EXPECT_EQ(ads.waterfallTierCount, 2);
    EXPECT_FALSE(remote->shouldShowAds);
    EXPECT_EQ(ads.tryGetAoaTime, 0);
    EXPECT_EQ(remote->idleInterAdsShowInterval, 12.5f);
    EXPECT_EQ(remote->interAdsShowInterval, 40.0f);
    EXPECT_FALSE(ads.enableGdpr);
    EXPECT_EQ(ads.admobBannerIds, (std::vector<std::string>{"ca-app-pub-1/111", "ca-app-pub-1/222"}));
    EXPECT_EQ(ads.interCooldown, 0.0f);
    EXPECT_FALSE(remote->ShowInterInSession);
    EXPECT_TRUE(remote->isReady);
    EXPECT_TRUE(Logged("InterAdsCooldown 0"));
    EXPECT_TRUE(Logged("AdmobBannerIds [2 ids]"));
    // Ad ids must not show up in any log line; the copy line gives only their number.
    for (const auto& line : logLines)
        EXPECT_EQ(line.find("ca-app-pub"), std::string::npos) << line;
}

TEST_F(RemoteConfigManagerTest, UnboundKeysAreKeptByTheManager) {
    StartRun([this] {
        platform::LocalServicesOptions options;
        options.remoteConfigFile =
            WriteFile("server.json", R"({"AppOpenAds": false, "WaterfallTierCount": 5})");
        return options;
    }());
    remote = world->CreateGameObject("remote")->AddComponent<RemoteConfigManager>();
    FetchAll();
    EXPECT_EQ(remote->ValueOf<bool>("AppOpenAds"), false);
    EXPECT_EQ(remote->ValueOf<int>("WaterfallTierCount"), 5);
    // Absent from the server file, so the manager's own defaults show: 30 here and an empty list
    // for the ids.
    EXPECT_EQ(remote->ValueOf<float>("InterAdsCooldown"), 30.0f);
    EXPECT_EQ(remote->ValueOf<std::vector<std::string>>("AdmobBannerIds"), std::vector<std::string>{});
    // The type has to match the key: an int key asked for as bool gives nullopt, the same as an
    // unknown key, and no conversion is tried.
    EXPECT_EQ(remote->ValueOf<bool>("WaterfallTierCount"), std::nullopt);
    EXPECT_EQ(remote->ValueOf<bool>("NoSuchKey"), std::nullopt);
}

TEST_F(RemoteConfigManagerTest, APartThatBindsAfterTheCopyGetsTheValueInForce) {
    Start(R"({"TryGetAOATime": 5})");
    FetchAll();
    int lateField = -1;
    // Bind writes the fetched 5 into the field at once; after the copy the field's own -1 is no
    // longer taken as a default.
    ASSERT_TRUE(remote->Bind("TryGetAOATime", &lateField));
    EXPECT_EQ(lateField, 5);
}

TEST_F(RemoteConfigManagerTest, BindRefusesUnknownKeysAndFieldsOfTheWrongType) {
    Start(std::nullopt);
    float wrongType = 0;
    EXPECT_FALSE(remote->Bind("AppOpenAds", &wrongType));
    EXPECT_FALSE(remote->Bind("NoSuchKey", &ads.shouldShowOpenAds));
    EXPECT_FALSE(remote->Bind("AppOpenAds", static_cast<bool*>(nullptr)));
    EXPECT_EQ(problemLines.size(), 3u);
}

TEST_F(RemoteConfigManagerTest, ABindingLapsesWithItsOwner) {
    Start(R"({"InterAdsCooldown": 10})");
    auto* owner = world->CreateGameObject("ad manager");
    float cooldown = 30;
    // Life() ties the binding to the object. Once the owner is destroyed the copy must not write
    // through the pointer, so the local stays at 30 while the manager still keeps the 10.
    ASSERT_TRUE(remote->Bind("InterAdsCooldown", &cooldown, owner->Life()));
    world->Destroy(owner);
    RunFrames(1);
    FetchAll();
    EXPECT_EQ(cooldown, 30.0f);
    EXPECT_EQ(remote->ValueOf<float>("InterAdsCooldown"), 10.0f);
}

// Values of the wrong type or out of sense: refused with a warning, the previous value kept.
TEST_F(RemoteConfigManagerTest, ValuesOutOfSenseAreRefusedAndThePreviousOnesKept) {
    struct Case {
        const char* key;
        std::string value;  // JSON
    };
    // 70 * 1024 = 71680 digits plus the quotes, used for a flag, a number and the id list alike.
    const std::string longText = "\"" + std::string(70 * 1024, '1') + "\"";
    // A value is refused for its kind, its range or its form. 1.5 is not whole, 4294967296 is 2^32
    // and would become 0 if cut to 32 bits, 1e39 is above the largest float of about 3.4e38, and
    // the forty nested brackets are valid JSON but not a list of strings.
    const Case cases[] = {
        {"AppOpenAds", "\"maybe\""},
        {"AdsEnabled", "2"},
        {"GDPR", "[true]"},
        {"ShowInterInSession", longText},
        {"config_max_day_send_revenue", "-1"},
        {"config_max_day_send_revenue", "1.5"},
        {"config_max_day_send_revenue", "99999999999"},
        {"min_value_revenue", "-0.1"},
        {"min_value_revenue", "\"NaN\""},
        {"WaterfallTierCount", "0"},
        {"WaterfallTierCount", "5000"},
        {"WaterfallTierCount", "\"three\""},
        {"TryGetAOATime", "4294967296"},
        {"TryGetAOATime", longText},
        {"IdleInterAdsShowInterval", "-20"},
        {"IdleInterAdsShowInterval", "\"inf\""},
        {"InterAdsShowInterval", "1e39"},
        {"InterAdsCooldown", "\"-inf\""},
        {"InterAdsCooldown", "{}"},
        {"AdmobBannerIds", "\"not json\""},
        {"AdmobBannerIds", "\"[1, 2]\""},
        {"AdmobBannerIds", "\"{\\\"a\\\": \\\"b\\\"}\""},
        {"AdmobBannerIds", "\"\\\"banner-b\\\"\""},
        {"AdmobBannerIds", "\"" + std::string(40, '[') + std::string(40, ']') + "\""},
        {"AdmobBannerIds", longText},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.key) + " = " + testCase.value.substr(0, 40));
        logLines.clear();
        problemLines.clear();
        ads = AdFields{};
        // The value is spliced in as raw JSON, so text values bring their own quotes.
        Start("{\"" + std::string(testCase.key) + "\": " + testCase.value + "}");
        const auto before = remote->Defaults();
        FetchAll();
        EXPECT_TRUE(remote->isReady);
        EXPECT_EQ(remote->Defaults(), before);
        // Exactly one warning: the other keys are absent from the server and take their defaults
        // without complaint, and the manager still becomes ready.
        ASSERT_EQ(problemLines.size(), 1u);
        EXPECT_NE(problemLines[0].find(std::string("Remote value of ") + testCase.key + " refused"),
                  std::string::npos);
        EXPECT_EQ(ads.admobBannerIds, std::vector<std::string>{"banner-a"});
    }
}

TEST_F(RemoteConfigManagerTest, AnUnreadableServerFileLeavesEveryDefaultInForce) {
    // Among these are valid JSON that is not an object, a byte that is not UTF-8, and a text of
    // over 2 MB. The explicit length keeps the bytes after the null, where a plain C string would
    // end.
    const std::string files[] = {
        "",
        "not json at all",
        "{\"AdsEnabled\": false",
        "[\"AdsEnabled\", false]",
        "null",
        std::string(64, '{'),
        "{\"AdsEnabled\": \"\xff\"}",
        std::string("{\"AdsEnabled\": false}\0trailing", 29),
        "{\"AdmobBannerIds\": \"" + std::string(2 * 1024 * 1024, 'x') + "\"}",
    };
    for (const auto& text : files) {
        SCOPED_TRACE(text.substr(0, 40));
        logLines.clear();
        Start(text);
        FetchAll();
        // Unlike one refused value, a bad file fails the whole fetch: the AdsEnabled false that
        // several of these texts contain must not come through.
        EXPECT_FALSE(remote->isReady);
        EXPECT_TRUE(remote->shouldShowAds);
        EXPECT_TRUE(Logged("Fetch encountered an error."));
        EXPECT_TRUE(Logged("Fetch failed for unknown reason"));
        EXPECT_FALSE(Logged("Fetch completed successfully!"));
    }
}

TEST_F(RemoteConfigManagerTest, WithoutAServiceNothingStartsAndTheDefaultsStay) {
    Start(std::nullopt);
    // Taken away after the binds and before StartAsync, so the manager finds no service.
    // FetchDataAsync then answers with a completed task, and a caller waiting on it is not left
    // hanging.
    engine::OutsideServices::Clear();
    FetchAll();
    EXPECT_FALSE(remote->fetchCompleted());
    EXPECT_FALSE(remote->isReady);
    EXPECT_TRUE(remote->FetchDataAsync().IsCompletedSuccessfully());
}

TEST_F(RemoteConfigManagerTest, OnlyOneFetchPerRun) {
    Start(std::nullopt);
    FetchAll();
    const auto linesAfterFirst = logLines.size();
    // The second start adds one log line and nothing else; the 20 frames give a second fetch time
    // to show itself.
    remote->StartAsync();
    RunFrames(20);
    EXPECT_EQ(logLines.size(), linesAfterFirst + 1);
    EXPECT_NE(logLines.back().find("one fetch per run"), std::string::npos);
}

// A service whose fetch outcome and status the test chooses.
class ScriptedRemoteConfig final : public engine::RemoteConfigService {
public:
    engine::ServiceTask<> SetDefaultsAsync(const Defaults&) override {
        return engine::ServiceTask<>::Completed();
    }
    engine::ServiceTask<bool> FetchAndActivateAsync() override {
        return engine::ServiceTask<bool>::Completed(true);
    }
    // Counted because a fetch that failed or was cancelled must not lead to an activation.
    engine::ServiceTask<bool> ActivateAsync() override {
        ++activations;
        return engine::ServiceTask<bool>::Completed(false);
    }
    engine::ConfigValue GetValue(std::string_view) const override { return {}; }
    engine::ConfigInfo Info() const override { return info; }

    engine::ConfigInfo info;
    int activations = 0;
};

TEST_F(RemoteConfigManagerTest, EveryFetchOutcomeAndStatusHasItsLine) {
    struct Case {
        const char* name;
        engine::TaskStatus outcome;
        engine::LastFetchStatus status;
        engine::FetchFailureReason reason;
        std::vector<std::string> lines;
    };
    // The first line follows from the task's outcome, the second from the status and reason in the
    // service's info. A failure with the reason Invalid has no second line.
    const Case cases[] = {
        {"cancelled while pending",
         engine::TaskStatus::Cancelled,
         engine::LastFetchStatus::Pending,
         engine::FetchFailureReason::Invalid,
         {"Fetch canceled.", "Latest Fetch call still pending."}},
        {"faulted by throttling",
         engine::TaskStatus::Faulted,
         engine::LastFetchStatus::Failure,
         engine::FetchFailureReason::Throttled,
         {"Fetch encountered an error.", "Fetch throttled until 2026-01-01 10:00:00"}},
        {"faulted by an error",
         engine::TaskStatus::Faulted,
         engine::LastFetchStatus::Failure,
         engine::FetchFailureReason::Error,
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"faulted for another reason",
         engine::TaskStatus::Faulted,
         engine::LastFetchStatus::Failure,
         engine::FetchFailureReason::Invalid,
         {"Fetch encountered an error."}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        StartRun();
        ScriptedRemoteConfig scripted;
        // clock.now + 3600 is one hour after 09:00:00, which gives the 10:00:00 in the throttling
        // line.
        scripted.info = {testCase.status, testCase.reason, 0, clock.now + 3600};
        engine::ServiceSet set = engine::OutsideServices::Installed();
        set.remoteConfig = &scripted;
        engine::OutsideServices::Install(set);
        remote = world->CreateGameObject("remote")->AddComponent<RemoteConfigManager>();
        engine::ServiceTask<bool> fetch;
        if (testCase.outcome == engine::TaskStatus::Cancelled)
            fetch.Cancel();
        else
            fetch.Fault("offline");
        logLines.clear();
        remote->FetchComplete(fetch);
        RunFrames(3);
        EXPECT_EQ(logLines, testCase.lines);
        EXPECT_FALSE(remote->isReady);
        EXPECT_EQ(scripted.activations, 0);
        // The scripted service lives only for this pass, so the installed set must let go of its
        // address first.
        engine::OutsideServices::Clear();
    }
}

}  // namespace
}  // namespace game
