#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/DefeatScreen.h"
#include "game/screens/PopupChangeMode.h"
#include "game/screens/VictoryScreen.h"
#include "game/ui/UiStyle.h"
#include "tests/game/screens/LevelEndTestSupport.h"

namespace game::testing {
namespace {

// The window shapes a desktop player may give the game: a tall phone, a
// landscape window and a squarish one.
struct WindowShape {
    const char* name;
    engine::Vec2 pixels;
};
const WindowShape kShapes[] = {
    {"tall 400x1000", {400, 1000}},
    {"landscape 1280x720", {1280, 720}},
    {"squarish 1200x1300", {1200, 1300}},
};

class LayoutTest : public LevelEndTest {
protected:
    void SetWindow(engine::Vec2 pixels) {
        if (auto* render = world->FindSystem<engine::RenderSystem>())
            render->canvas().BeginFrame(pixels);
        ui->SetScreenSize(pixels);
        RunSeconds(0.1);
        ui->UpdateLayout();
    }

    // Every shown button of the panel lies inside the window, clear of the
    // banner's bar at the bottom and of every other shown button.
    void CheckButtons(const std::string& panel) {
        const engine::Vec2 canvas = ui->canvasSize();
        const float bannerLeft = (canvas.x - UiStyle::kBannerSize.x) * 0.5f;
        const engine::Rect banner{bannerLeft, 0, UiStyle::kBannerSize.x, UiStyle::kBannerSize.y};
        std::vector<std::pair<std::string, engine::Rect>> shown;
        std::set<const engine::ui::Button*> seen;  // a button may be registered under two names
        for (const std::string& path : ui->buttons().Paths()) {
            if (path.rfind(panel + "/", 0) != 0)
                continue;
            engine::ui::Button* button = ui->buttons().Find(path);
            if (!button || !ui->IsShown(button->gameObject()) || !seen.insert(button).second)
                continue;
            const auto* area = button->GetComponent<engine::ui::RectTransform>();
            ASSERT_NE(area, nullptr) << path;
            shown.emplace_back(path, area->WorldRect());
        }
        ASSERT_FALSE(shown.empty()) << panel << " shows no button";
        const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
            return a.x < b.xMax() - 0.5f && b.x < a.xMax() - 0.5f && a.y < b.yMax() - 0.5f &&
                   b.y < a.yMax() - 0.5f;
        };
        for (std::size_t first = 0; first < shown.size(); ++first) {
            const auto& [path, rect] = shown[first];
            EXPECT_GE(rect.x, -0.5f) << path;
            EXPECT_GE(rect.y, -0.5f) << path;
            EXPECT_LE(rect.xMax(), canvas.x + 0.5f) << path;
            EXPECT_LE(rect.yMax(), canvas.y + 0.5f) << path;
            EXPECT_FALSE(overlap(rect, banner)) << path << " is under the banner";
            for (std::size_t second = first + 1; second < shown.size(); ++second)
                EXPECT_FALSE(overlap(rect, shown[second].second))
                    << path << " covers " << shown[second].first;
        }
    }
};

TEST_F(LayoutTest, TheLevelEndScreensFitEveryWindowShapeClearOfTheBanner) {
    user().freeFirstTimeRewardMap[VictoryScreen::kFreeRewardKey] = true;
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        SetWindow(shape.pixels);
        VictoryScreen::Show(Result(3));
        RunSeconds(3.2);  // the plain claim shows by then
        ui->UpdateLayout();
        CheckButtons("VictoryScreen");
        GUIManager::Instance()->DismissPanelById(UiPanelType::VictoryScreen);
        DefeatScreen::Show(Result(3));
        RunSeconds(3.2);
        ui->UpdateLayout();
        CheckButtons("DefeatScreen");
        GUIManager::Instance()->DismissPanelById(UiPanelType::DefeatScreen);
        RunSeconds(1);
    }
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

}  // namespace
}  // namespace game::testing
