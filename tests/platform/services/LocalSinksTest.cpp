#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/EventLog.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessState.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalMessaging.h"
#include "platform/services/LocalServiceApp.h"
#include "tests/engine/services/ScratchDir.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// An event log in a temporary folder, read back record by record.
class LocalSinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        ASSERT_TRUE(_log.OpenInDirectory(_dir.string()));
        // The sink captures this fixture, so TearDown has to remove it before the object goes
        // away. The line is a view, and emplace_back makes an owned copy that outlives the call.
        _logSink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { _logLines.emplace_back(line); });
        engine::Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        engine::Log::RemoveSink(_logSink);
        engine::Log::SetStderrEnabled(true);
        engine::ProcessState::ResetAll();
        _log.Close();
    }
    // Reads the file while the log is still open, so it relies on a record being on disk once the
    // logging call returns. A malformed line makes parse throw, which fails the test.
    std::vector<Json> Records() {
        std::ifstream file(_log.filePath());
        std::vector<Json> records;
        for (std::string line; std::getline(file, line);)
            records.push_back(Json::parse(line));
        return records;
    }

    engine::testing::ScratchDir _scratch;
    const std::filesystem::path _dir = _scratch.path();
    engine::EventLog _log;
    int _logSink = 0;
    std::vector<std::string> _logLines;
};

TEST_F(LocalSinksTest, EventsAreRecordedAsSentWithTypedParametersInOrder) {
    LocalAnalytics analytics(_log);
    analytics.LogEvent("ad_impression_ostrel", {{"ad_platform", "applovin"}, {"value", 0.05}, {"level", 3}});
    analytics.SetUserProperty("knockabout_AppVersion", "1.0");
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["kind"], "analytics");
    EXPECT_EQ(records[0]["name"], "ad_impression_ostrel");
    // The parsed Json sorts its keys, so only the raw line can show that parameters keep the order
    // they were sent in.
    std::ifstream file(_log.filePath());
    std::string firstLine;
    std::getline(file, firstLine);
    EXPECT_NE(firstLine.find(R"("params":{"ad_platform":"applovin","value":0.05,"level":3})"),
              std::string::npos);
    // 0.05 must stay a fraction and 3 an integer; written as strings, both would lose their type.
    EXPECT_TRUE(records[0]["params"]["value"].is_number_float());
    EXPECT_TRUE(records[0]["params"]["level"].is_number_integer());
    EXPECT_EQ(records[1]["name"], "user_property");
    EXPECT_EQ(records[1]["params"], (Json{{"name", "knockabout_AppVersion"}, {"value", "1.0"}}));
}

TEST_F(LocalSinksTest, NamesTheServiceWouldRefuseAreRecordedWithOneWarningEach) {
    LocalAnalytics analytics(_log);
    analytics.SetUserProperty("averyveryverylongprefix_LastTimeLogin", "357");
    // The same name again, with another value: it is recorded, but not warned about a second time.
    analytics.SetUserProperty("averyveryverylongprefix_LastTimeLogin", "358");
    analytics.LogEvent("firebase_reserved", {});
    analytics.LogEvent("vlPrototype_LevelPass", {{"level", "1"}});
    EXPECT_EQ(Records().size(), 4u);
    // Four records but two warnings: one for the long property name, sent twice, one for the
    // reserved prefix, and none for the last event. A further log line of another kind would break
    // this count too.
    ASSERT_EQ(_logLines.size(), 2u);
    EXPECT_NE(_logLines[0].find("averyveryverylongprefix_LastTimeLogin"), std::string::npos);
    EXPECT_NE(_logLines[1].find("firebase_reserved"), std::string::npos);
}

TEST_F(LocalSinksTest, AttributionRecordsItsCallsButNeverTheKeyOrAppId) {
    LocalAttribution attribution(_log);
    // 22 letters, so it counts as well formed and the init record below can say so.
    const std::string devKey = "AbCdEfGhIjKlMnOpQrStUv";
    attribution.SetIsDebug(false);
    attribution.InitSDK(devKey, "id1234567890");
    attribution.StartSDK();
    attribution.StartAdRevenue();
    attribution.LogAdRevenue(
        {"AppLovin", engine::MediationNetwork::ApplovinMax, "USD", 0.02},
        {{"country", "VN"}, {"ad_unit", "unit-1"}, {"ad_type", "banner"}, {"placement", "Banner"}});
    const auto records = Records();
    ASSERT_EQ(records.size(), 5u);
    std::vector<std::string> names;
    for (const auto& record : records) {
        EXPECT_EQ(record["kind"], "attribution");
        names.push_back(record["name"]);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"set_debug", "init", "start", "start_ad_revenue", "ad_revenue"}));
    // The record says whether a key and an app id were given and whether the key has the right
    // form, never their values.
    EXPECT_EQ(records[1]["params"],
              (Json{{"dev_key_given", true}, {"dev_key_well_formed", true}, {"app_id_given", true}}));
    // The network is written as its enum number, not its name.
    EXPECT_EQ(records[4]["params"]["mediation_network"], 3);
    // Parsing and dumping sorts the keys, so this compares the content and not the order in the
    // file.
    EXPECT_EQ(records[4]["params"]["additional"].dump(),
              R"({"ad_type":"banner","ad_unit":"unit-1","country":"VN","placement":"Banner"})");

    // Searches the whole file as text, so a key or id in a field the checks above do not look at
    // would be found as well.
    std::ifstream file(_log.filePath());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(devKey), std::string::npos);
    EXPECT_EQ(text.find("id1234567890"), std::string::npos);
}

TEST_F(LocalSinksTest, DevKeyFormIsTwentyTwoLettersAndDigits) {
    EXPECT_TRUE(LocalAttribution::IsWellFormedDevKey("AbCdEfGhIjKlMnOpQrSt12"));
    EXPECT_FALSE(LocalAttribution::IsWellFormedDevKey(""));
    // One character short at 21; the next has the full 22 but contains a hyphen.
    EXPECT_FALSE(LocalAttribution::IsWellFormedDevKey("AbCdEfGhIjKlMnOpQrSt1"));
    EXPECT_FALSE(LocalAttribution::IsWellFormedDevKey("AbCdEfGhIjKlMnOpQrSt-2"));
}

TEST_F(LocalSinksTest, DependencyCheckCompletesLaterWithTheConfiguredOutcome) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        LocalServiceApp app(enabled);
        auto check = app.CheckAndFixDependenciesAsync();
        // The task stays open until the queue runs, and there is no default instance before that,
        // even when the service is enabled.
        EXPECT_FALSE(check.IsDone());
        EXPECT_EQ(app.DefaultInstance(), nullptr);
        engine::MainThreadQueue::RunPending();
        // A disabled service is not a failed task: the check completes normally and carries the
        // bad news in its result.
        ASSERT_TRUE(check.IsCompletedSuccessfully());
        EXPECT_EQ(check.Result(), enabled ? engine::DependencyStatus::Available
                                          : engine::DependencyStatus::UnavailableDisabled);
        EXPECT_EQ(app.DefaultInstance() != nullptr, enabled);
    }
    EXPECT_STREQ(engine::DependencyStatusName(engine::DependencyStatus::UnavailableDisabled),
                 "UnavailableDisabled");
}

TEST_F(LocalSinksTest, TheTokenWaitsForItsFirstListener) {
    LocalMessaging messaging;
    messaging.SetTokenRegistrationOnInitEnabled(true);
    // These frames run with nobody listening; a token announced now and then forgotten would leave
    // the list below empty.
    for (int frame = 0; frame < 5; ++frame)
        engine::MainThreadQueue::RunPending();
    std::vector<std::string> tokens;
    messaging.TokenReceived.Add(&tokens, 0, [&](const std::string& token) { tokens.push_back(token); });
    for (int frame = 0; frame < 5; ++frame)
        engine::MainThreadQueue::RunPending();
    // Exactly one delivery, although five more frames ran after the listener joined.
    EXPECT_EQ(tokens, std::vector<std::string>{LocalMessaging::kLocalToken});
    // Nothing may stay queued, so waiting for a listener must not go on posting work once the
    // token is delivered.
    EXPECT_EQ(engine::MainThreadQueue::PendingCount(), 0u);
}

}  // namespace
}  // namespace platform
