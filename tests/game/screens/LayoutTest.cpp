/*
 * Opens panels at several window shapes and checks by their rectangles that buttons stay inside
 * the window, off the banner and off one another, and that text stays clear of buttons and icons.
 * A test sets the window, shows a panel, runs the clock so that it settles, updates the layout and
 * then measures. Measuring without that last update could read stale rectangles. The replay
 * controls have no panel, so their rectangles come straight from ReplayControls and are also
 * tested against its hit test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/PopupInterAdsNotif.h"
#include "game/replay/ReplayControls.h"
#include "game/replay/RunRecording.h"
#include "game/screens/DefeatScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/PopupChangeMode.h"
#include "game/screens/VictoryScreen.h"
#include "game/ui/UiStyle.h"
#include "tests/game/screens/LevelEndTestSupport.h"

namespace game::testing {
namespace {

// The window shapes a desktop player may give the game: a phone's (the
// layout's own shape, where the side columns come closest to the centre), a
// tall phone, a landscape window and a squarish one.
struct WindowShape {
    const char* name;
    engine::Vec2 pixels;
};
const WindowShape kShapes[] = {
    {"phone 540x960", {540, 960}},
    {"tall 400x1000", {400, 1000}},
    {"landscape 1280x720", {1280, 720}},
    {"squarish 1200x1300", {1200, 1300}},
};

// Both axes must overlap by more than half a unit, so edges that touch or differ by rounding pass.
// If a ends at x 100, a b starting at 99.6 is clear (99.6 is not below 99.5), while one starting
// at 99 overlaps.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() - 0.5f && b.x < a.xMax() - 0.5f && a.y < b.yMax() - 0.5f && b.y < a.yMax() - 0.5f;
}

class LayoutTest : public LevelEndTest {
protected:
    // Gives the new size to the drawing canvas, if the world has a render system, and to the UI,
    // then runs a few frames and lays out again, so that what is measured next belongs to this
    // shape.
    void SetWindow(engine::Vec2 pixels) {
        if (auto* render = world->FindSystem<engine::RenderSystem>())
            render->canvas().BeginFrame(pixels);
        ui->SetScreenSize(pixels);
        RunSeconds(0.1);
        ui->UpdateLayout();
    }

    // The main screen at each window shape, laid out and handed to `check`, its
    // side buttons shown (they show only for the meta screens the boot links).
    void AtEveryShapeOnTheMainScreen(const std::function<void(MainScreen&)>& check) {
        auto nothing = [] {};
        // The callbacks do nothing; it is enough that they are set.
        MainScreen::entryPoints = {nothing, nothing, nothing, nothing, [](int, std::function<void()>) {}};
        for (const WindowShape& shape : kShapes) {
            SCOPED_TRACE(shape.name);
            SetWindow(shape.pixels);
            MainScreen* screen = MainScreen::Show(LEVEL_TYPE::DEFAULT);
            // ASSERT returns from the function it stands in. A failure here ends the loop over the
            // shapes, while one inside check ends that call alone and the next shape still runs.
            ASSERT_NE(screen, nullptr);
            RunSeconds(1);
            ui->UpdateLayout();
            check(*screen);
            // Closed and given a second to go, so that the next shape opens its own screen instead
            // of meeting this one.
            GUIManager::Instance()->DismissPanelById(UiPanelType::MainScreen);
            RunSeconds(1);
        }
    }

    // Where the label's text is drawn: its lines' extent, centred in its area.
    static engine::Rect TextRect(const engine::ui::Label& label) {
        const engine::Rect area = label.rectTransform()->WorldRect();
        // The preferred size is in the label's own units, so the world scale brings it to the
        // units of WorldRect; abs keeps the size positive under a mirrored scale. An area at x 100
        // of width 200 with text 120 wide gives text from 140 to 260.
        const engine::Vec2 size = label.GetPreferredSize() * std::abs(label.transform().lossyScale().y);
        return {area.x + (area.width - size.x) * 0.5f, area.y + (area.height - size.y) * 0.5f, size.x,
                size.y};
    }

    // No shown label of the panel draws its text over a shown picture or button among `others`.
    void CheckTextClearOf(const engine::GameObject& panel,
                          const std::vector<const engine::GameObject*>& others) {
        for (const engine::ui::Label* label : panel.GetComponentsInChildren<engine::ui::Label>()) {
            if (label->text.empty())
                continue;
            const engine::Rect text = TextRect(*label);
            // Text that overflows its own area fails even when it touches nothing, with half a
            // unit allowed for rounding.
            EXPECT_LE(text.width, label->rectTransform()->WorldRect().width + 0.5f)
                << "\"" << label->text << "\" is wider than its area";
            for (const engine::GameObject* other : others) {
                // Hidden objects cannot be covered, and a label inside a button is meant to lie
                // over that button.
                if (!other->activeInHierarchy() || label->transform().IsChildOf(other->transform()))
                    continue;
                const auto* area = other->GetComponent<engine::ui::RectTransform>();
                ASSERT_NE(area, nullptr) << other->name;
                EXPECT_FALSE(Overlap(text, area->WorldRect()))
                    << "\"" << label->text << "\" lies over " << other->name << " at x "
                    << area->WorldRect().x << ".." << area->WorldRect().xMax() << " (text " << text.x << ".."
                    << text.xMax() << ")";
            }
        }
    }

    std::vector<const engine::GameObject*> ShownButtons(const std::string& panel) {
        std::vector<const engine::GameObject*> shown;
        for (const std::string& path : ui->buttons().Paths()) {
            engine::ui::Button* button = ui->buttons().Find(path);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The slash keeps out panels whose names merely begin with the same letters.
            if (path.rfind(panel + "/", 0) == 0 && button && ui->IsShown(button->gameObject()))
                shown.push_back(&button->gameObject());
        }
        return shown;
    }

    // Every shown button of the panel lies inside the window, clear of the
    // banner's bar at the bottom and of every other shown button.
    void CheckButtons(const std::string& panel) {
        const engine::Vec2 canvas = ui->canvasSize();
        // The banner is centred along the bottom, where y is 0. On a canvas 1000 wide, a banner
        // 600 wide would span 200 to 800.
        const float bannerLeft = (canvas.x - UiStyle::kBannerSize.x) * 0.5f;
        const engine::Rect banner{bannerLeft, 0, UiStyle::kBannerSize.x, UiStyle::kBannerSize.y};
        std::vector<std::pair<std::string, engine::Rect>> shown;
        std::set<const engine::ui::Button*> seen;  // a button may be registered under two names
        for (const std::string& path : ui->buttons().Paths()) {
            if (path.rfind(panel + "/", 0) != 0)
                continue;
            engine::ui::Button* button = ui->buttons().Find(path);
            // The insert comes last, so a button is noted once it is known to be shown. Without
            // it, a button registered under two names would be reported as covering itself.
            if (!button || !ui->IsShown(button->gameObject()) || !seen.insert(button).second)
                continue;
            const auto* area = button->GetComponent<engine::ui::RectTransform>();
            ASSERT_NE(area, nullptr) << path;
            shown.emplace_back(path, area->WorldRect());
        }
        // With an empty list the loops below would pass without having checked anything.
        ASSERT_FALSE(shown.empty()) << panel << " shows no button";
        for (std::size_t first = 0; first < shown.size(); ++first) {
            const auto& [path, rect] = shown[first];
            EXPECT_GE(rect.x, -0.5f) << path;
            EXPECT_GE(rect.y, -0.5f) << path;
            EXPECT_LE(rect.xMax(), canvas.x + 0.5f) << path;
            EXPECT_LE(rect.yMax(), canvas.y + 0.5f) << path;
            EXPECT_FALSE(Overlap(rect, banner)) << path << " is under the banner";
            // Starting after first compares a pair once and never compares a button with itself.
            for (std::size_t second = first + 1; second < shown.size(); ++second)
                EXPECT_FALSE(Overlap(rect, shown[second].second))
                    << path << " covers " << shown[second].first;
        }
    }
};

// The save-replay and kill-cam buttons included: they must stay clear of the claims, the retry and the
// revive.
TEST_F(LayoutTest, TheLevelEndScreensFitEveryWindowShapeClearOfTheBanner) {
    user().freeFirstTimeRewardMap[VictoryScreen::kFreeRewardKey] = true;
    // The kill cam shows only where the run records itself.
    RunRecording recording{ReplayFile{}};
    // Current from before the screens open until the end of the test, so both end screens find a
    // running recording at every shape.
    RunRecording::SetCurrent(&recording);
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        SetWindow(shape.pixels);
        VictoryScreen::Show(Result(3));
        RunSeconds(3.2);  // the plain claim shows by then
        ui->UpdateLayout();
        CheckButtons("VictoryScreen");
        EXPECT_TRUE(ui->IsShown(ButtonAt("VictoryScreen/saveReplayButton")->gameObject()));
        EXPECT_TRUE(ui->IsShown(ButtonAt("VictoryScreen/killCamButton")->gameObject()));
        GUIManager::Instance()->DismissPanelById(UiPanelType::VictoryScreen);
        DefeatScreen::Show(Result(3));
        // The retry button appears after three seconds, so by now it is among the buttons checked.
        RunSeconds(3.2);
        ui->UpdateLayout();
        CheckButtons("DefeatScreen");
        EXPECT_TRUE(ui->IsShown(ButtonAt("DefeatScreen/saveReplayButton")->gameObject()));
        GUIManager::Instance()->DismissPanelById(UiPanelType::DefeatScreen);
        RunSeconds(1);
    }
    // The pointer refers to a local object and must be cleared before that object is destroyed.
    RunRecording::SetCurrent(nullptr);
}

TEST_F(LayoutTest, TheModePopupFitsEveryWindowShape) {
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        SetWindow(shape.pixels);
        ASSERT_NE(PopupChangeMode::Show(), nullptr);
        RunSeconds(1);
        ui->UpdateLayout();
        CheckButtons("PopupChangeMode");
        GUIManager::Instance()->DismissPanelById(UiPanelType::PopupChangeMode);
        RunSeconds(1);
    }
}

TEST_F(LayoutTest, TheMainScreensComingSoonNoticeLiesBetweenTheSideButtons) {
    InScene(SceneIndex::ColorRace);  // a side mode this world has no controller for: "COMING SOON"
    AtEveryShapeOnTheMainScreen([&](MainScreen& screen) {
        ASSERT_TRUE(screen.comingSoon->activeInHierarchy());
        CheckButtons("MainScreen");
        // ShownButtons is read again for each shape, so the text is compared with the buttons
        // visible at that moment.
        CheckTextClearOf(*screen.comingSoon, ShownButtons("MainScreen"));
    });
}

TEST_F(LayoutTest, TheMainScreensHintLiesBetweenTheSideButtons) {
    AtEveryShapeOnTheMainScreen([&](MainScreen& screen) {
        // The scene is still Gameplay, set by the LevelEndTest constructor, and there the hint
        // shows in place of the notice.
        ASSERT_TRUE(screen.tutDetail->activeInHierarchy());
        CheckTextClearOf(*screen.tutDetail, ShownButtons("MainScreen"));
    });
}

TEST_F(LayoutTest, TheAdAndBreakNoticesKeepTheirTextClearOfTheirIcons) {
    // The fixture registers the break card but not this notice, so the test has to do it before
    // Show.
    PopupInterAdsNotif::RegisterTemplate();
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        SetWindow(shape.pixels);
        UIPanel* notice = PopupInterAdsNotif::Show([] {}, 2);
        ASSERT_NE(notice, nullptr);
        RunSeconds(0.5);
        ui->UpdateLayout();
        // The icon is the only obstacle passed in, so this checks the notice's labels against
        // their own areas and that one picture.
        CheckTextClearOf(notice->gameObject(), {&notice->transform().Find("Body/Icon")->gameObject()});
        // Closed before the break card opens, so the two are measured one after the other.
        GUIManager::Instance()->DismissPanelById(UiPanelType::PopupInterAdsNotif);
        UIPanel* pause = PopupBreakAds::Show("test", [] {});
        ASSERT_NE(pause, nullptr);
        RunSeconds(0.5);
        ui->UpdateLayout();
        CheckTextClearOf(pause->gameObject(), {&pause->transform().Find("Body/Icon")->gameObject()});
        RunSeconds(1);
    }
}

// The replay viewer's controls are drawn on the canvas, not built as panels:
// their rectangles are what a press hits.
TEST(ReplayControlsLayoutTest, TheButtonsAndTheTimelineFitEveryWindowShapeApart) {
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        engine::Canvas2D canvas;
        canvas.BeginFrame(shape.pixels);
        // The layout works in canvas units, which need not equal the window's pixels, so the size
        // is taken from the canvas after BeginFrame.
        const engine::Vec2 size = canvas.size();
        const auto layout = ReplayControls::LayOut(size);
        auto areas = ReplayControls::Buttons(layout);
        // The label joins the bounds and overlap checks, but None marks it as nothing to press, so
        // the hit test further down skips it.
        areas.emplace_back(ReplayControls::Control::None, layout.speedLabel);
        areas.emplace_back(ReplayControls::Control::Timeline, layout.timelineArea);
        for (std::size_t first = 0; first < areas.size(); ++first) {
            const engine::Rect& rect = areas[first].second;
            EXPECT_GE(rect.x, 0.0f) << first;
            // Compared with the bar's own edge rather than 0, so a control may not stick out of
            // the bar on that side.
            EXPECT_GE(rect.y, layout.bar.y) << first;
            EXPECT_LE(rect.xMax(), size.x) << first;
            EXPECT_LE(rect.yMax(), size.y) << first;
            for (std::size_t second = first + 1; second < areas.size(); ++second) {
                EXPECT_FALSE(Overlap(rect, areas[second].second)) << first << " covers " << second;
            }
            if (areas[first].first != ReplayControls::Control::None) {
                EXPECT_EQ(ReplayControls::HitTest(layout, rect.center()), areas[first].first) << first;
            }
        }
        // The timeline's ends are the run's start and end.
        EXPECT_EQ(ReplayControls::FrameAt(layout, layout.track.x - 10, 600), 0);
        // For a run of 600 frames the middle of the track is frame 300. A press 10 units beyond
        // either end is held to 0 or 600.
        EXPECT_EQ(ReplayControls::FrameAt(layout, layout.track.center().x, 600), 300);
        EXPECT_EQ(ReplayControls::FrameAt(layout, layout.track.xMax() + 10, 600), 600);
    }
}

}  // namespace
}  // namespace game::testing
