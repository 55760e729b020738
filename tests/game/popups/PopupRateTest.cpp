/*
 * Checks the rating popup: how its stars animate, which store page it opens, and how it closes.
 * URLs go to a recording opener, so a test can compare what would have been opened. The last test
 * calls StorePage directly and needs no world.
 */
#include "game/popups/PopupRate.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UrlOpener.h"
#include "tests/game/popups/PopupTestSupport.h"

namespace game::testing {
namespace {

class PopupRateTest : public PopupTest {
protected:
    PopupRateTest() : PopupTest({"PopupRate"}) {
        PopupRate::RegisterTemplate();
        // The recorder is shared, so URLs left by an earlier test must not count in this one.
        engine::ui::RecordingUrlOpener::Shared().opened.clear();
    }

    static float ScaleOf(const PopupRate& popup, std::size_t star) {
        return popup.stars[star]->localScale().x;
    }
};

TEST_F(PopupRateTest, StarsPopInOneAfterAnother) {
    PopupRate* popup = PopupRate::Show();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->stars.size(), 5u);
    for (std::size_t star = 0; star < 5; ++star)
        EXPECT_EQ(ScaleOf(*popup, star), 0) << star;
    // At 0.05 s the first star is growing while the second is still in its 0.1 s delay. By 0.25 s
    // the first is past full size, and a second later all five rest at 1.
    RunSeconds(0.05);
    EXPECT_GT(ScaleOf(*popup, 0), 0);
    EXPECT_EQ(ScaleOf(*popup, 1), 0) << "the second star waits 0.1 s";
    RunSeconds(0.2);
    EXPECT_GT(ScaleOf(*popup, 0), 1) << "overshoots to 1.2 first";
    RunSeconds(1);
    for (std::size_t star = 0; star < 5; ++star)
        EXPECT_FLOAT_EQ(ScaleOf(*popup, star), 1) << star;
}

TEST_F(PopupRateTest, RateOpensTheGamesStorePageAndCloses) {
    PopupRate::Show();
    RunSeconds(0.5);
    ASSERT_TRUE(Press("PopupRate/Rate"));
    EXPECT_EQ(engine::ui::RecordingUrlOpener::Shared().opened,
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=" +
                                       gameManager->gameSetting.packageName});
    EXPECT_EQ(PopupRate::Instance(), nullptr);
}

TEST_F(PopupRateTest, ABrokenPackageNameOpensNothing) {
    // Joined to the store address unchecked, this name would add a second id parameter.
    gameManager->gameSetting.packageName = "com.x&id=evil";
    std::vector<std::string> errors;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    engine::Log::SetStderrEnabled(false);
    PopupRate::Show();
    ASSERT_TRUE(Press("PopupRate/Rate"));
    engine::Log::SetStderrEnabled(true);
    // The sink writes to a local vector by reference, so it must be removed before the test
    // returns.
    engine::Log::RemoveSink(sink);
    EXPECT_TRUE(engine::ui::RecordingUrlOpener::Shared().opened.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("com.x&id=evil"), std::string::npos);
    EXPECT_EQ(PopupRate::Instance(), nullptr) << "still closes";
}

TEST_F(PopupRateTest, ClosingRestoresTheTimeScale) {
    // Set before Show, so the popup has to come up and take a press with game time stopped, then
    // put the scale back to 1.
    engine::Time::SetTimeScale(0);
    PopupRate::Show();
    RunSeconds(0.5);
    ASSERT_TRUE(Press("PopupRate/Refuse"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(PopupRate::Instance(), nullptr);
}

TEST(PopupRateStorePage, OnlyPackageIdsMakeAPage) {
    struct Case {
        const char* name;
        bool valid;
    };
    // A valid name has at least two parts joined by dots, each starting with a letter and going on
    // with letters, digits or underscores. Empty parts and other characters, even a trailing
    // newline, give no page.
    const Case cases[] = {
        {"com.knockaboutstudio.knockabout", true},
        {"a.b", true},
        {"com.game_2.app", true},
        {"", false},
        {"knockabout", false},
        {"com..x", false},
        {".com.x", false},
        {"com.x.", false},
        {"1com.x", false},
        {"com.2x", false},
        {"com.x/../y", false},
        {"com.x&id=y", false},
        {"com.x y", false},
        {"com.x\n", false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto page = PopupRate::StorePage(entry.name);
        EXPECT_EQ(page.has_value(), entry.valid);
        if (page) {
            EXPECT_EQ(*page, std::string("https://play.google.com/store/apps/details?id=") + entry.name);
        }
    }
}

}  // namespace
}  // namespace game::testing
