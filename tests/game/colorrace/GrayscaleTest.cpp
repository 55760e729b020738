/*
 * Draws the race's colors with the real renderer in an offscreen window and checks that they
 * differ even in grey. For each color it takes two pictures, a platform seen from above and a
 * swatch with its symbol; the middle of the frame becomes a list of grey values, and pictures of
 * the same sort are compared pair by pair. SetUp builds the window, the renderer and the world in
 * that order, and one frame must pass before the colors are asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/RenderSystem.h"
#include "game/colorrace/ColorRaceGameController.h"
#include "game/colorrace/ColorRacePlatform.h"
#include "game/colorrace/ColorRacePlatformController.h"
#include "game/colorrace/ColorRaceScene.h"
#include "game/colorrace/ColorSymbols.h"
#include "game/core/GameContent.h"
#include "game/ui/UiSprites.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextRasterizer.h"

namespace game {
namespace {

constexpr int kSize = 200;
// In a frame of 200 this takes pixels 55 to 144 both ways, 8100 values.
constexpr int kCrop = 90;  // the middle of the frame, inside the platform or the swatch
// The least mean difference in grey, of 255, that two colors' pictures must show.
constexpr double kClearMargin = 25;

using Grey = std::vector<double>;

// The middle of a frame in grey (Rec. 601 luma), as a viewer without color vision sees it.
Grey MiddleInGrey(const engine::Image& image) {
    Grey grey;
    const int from = (kSize - kCrop) / 2;
    for (int y = from; y < from + kCrop; ++y) {
        for (int x = from; x < from + kCrop; ++x) {
            const std::uint8_t* pixel = image.At(x, y);
            grey.push_back(0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2]);
        }
    }
    return grey;
}

// Pixels are compared place by place, so two pictures of equal average grey still differ when
// their shapes do: 100 apart in a quarter of the places gives 25. Both lists must have the same
// length and not be empty.
double MeanDifference(const Grey& a, const Grey& b) {
    double sum = 0;
    for (std::size_t index = 0; index < a.size(); ++index)
        sum += std::abs(a[index] - b[index]);
    return sum / static_cast<double>(a.size());
}

// The shipped race drawn by the real renderer in a small offscreen window:
// each color's platform seen from straight above, and its drop-panel
// swatch (the tint with the symbol on it) drawn as the play screen draws it.
class GrayscaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        ASSERT_FALSE(ShippedContent::LoadFromContentPaths());
        // The last argument 0 keeps a driver already chosen in the environment. This has to come
        // before the window is created, when SDL starts its video.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        window = platform::SdlWindow::Create(platform::WindowSettings::Hidden(kSize, kSize), error);
        ASSERT_TRUE(window) << error;
        renderer = platform::GlRenderer::Create(*window, &text, error);
        ASSERT_TRUE(renderer) << error;
        renderer->SetPresent(false);
        world = std::make_unique<engine::World>();
        render = &world->System<engine::RenderSystem>();
        render->SetBackend(renderer.get());
        render->SetTextMetrics(&text);
        BuildColorRaceScene(*world);
        race = ColorRaceGameController::Instance.Get();
        world->StepFrame(1.0 / 60.0);  // the grid deals its colors
    }

    void TearDown() override {
        // TearDown runs even when SetUp stopped early, so render may still be null.
        if (render)
            render->SetBackend(nullptr);
        // The world goes before the renderer it draws with, and the renderer before the window it
        // was created on.
        world.reset();
        renderer.reset();
        window.reset();
        engine::ProcessState::ResetAll();
    }

    std::vector<const ColorPlatformConfig*> Colors() const { return race->platformController->Colors(); }

    Grey Platform(const ColorPlatformConfig* color) {
        const ColorRacePlatform* shown = nullptr;
        for (const auto& platform : race->platformController->platforms) {
            if (platform->PlatformConfig() == color) {
                shown = platform.Get();
                break;
            }
        }
        // A function that returns a value cannot use ASSERT, so this records the failure and the
        // next lines return a black picture of the full size, which MeanDifference can still
        // index.
        EXPECT_NE(shown, nullptr) << color->colorName;
        if (!shown)
            return Grey(kCrop * kCrop, 0);
        // The overview camera, moved to look straight down on the platform.
        engine::Transform& camera = race->finishVCam->transform();
        camera.SetPosition(shown->transform().position() + engine::Vec3(0, 4.5f, 0));
        camera.SetEulerAngles({90, 0, 0});
        world->StepFrame(1.0 / 60.0);
        world->StepFrame(1.0 / 60.0);
        return MiddleInGrey(renderer->ReadPixels());
    }

    Grey Swatch(const ColorPlatformConfig* color) {
        engine::Canvas2D& canvas = render->canvas();
        // Places are given in pixels and turned into canvas units here, so the layout does not
        // depend on the canvas scale. The tint covers 5 to 195 and the symbol 25 to 175, so the
        // crop lies wholly inside the symbol's square.
        auto rect = [&](float x, float y, float side) {
            const engine::Vec2 corner = canvas.PixelToCanvas({x, y});
            const engine::Vec2 size = canvas.PixelToCanvas({side, side});
            return engine::Rect{corner.x, corner.y, size.x, size.y};
        };
        engine::ImageStyle tint;
        tint.color = color->color;
        tint.cornerRadius = canvas.PixelToCanvas({16, 0}).x;
        canvas.DrawImage(rect(5, 5, 190), tint);
        engine::ImageStyle symbol;
        symbol.sprite = world->System<UiSprites>().Get(ColorSymbols::PictureName(color->symbol));
        // Drawn after the tint, so that it lies on top; the frame stepped next puts both into the
        // pixels that are read.
        canvas.DrawImage(rect(25, 25, 150), symbol);
        world->StepFrame(1.0 / 60.0);
        return MiddleInGrey(renderer->ReadPixels());
    }

    void ExpectEveryPairApart(const std::vector<Grey>& pictures, const char* what) {
        const std::vector<const ColorPlatformConfig*> colors = Colors();
        for (std::size_t first = 0; first < pictures.size(); ++first) {
            // Starting at first + 1 takes each pair once: four colors give six comparisons. The
            // pictures must be in the order of Colors, which supplies the names.
            for (std::size_t second = first + 1; second < pictures.size(); ++second) {
                const double difference = MeanDifference(pictures[first], pictures[second]);
                EXPECT_GE(difference, kClearMargin) << what << " of " << colors[first]->colorName << " and "
                                                    << colors[second]->colorName << " look alike in grey";
            }
        }
    }

    platform::TextRasterizer text;
    std::unique_ptr<platform::SdlWindow> window;
    std::unique_ptr<platform::GlRenderer> renderer;
    std::unique_ptr<engine::World> world;
    engine::RenderSystem* render = nullptr;
    ColorRaceGameController* race = nullptr;
};

TEST_F(GrayscaleTest, EveryColorsPlatformAndSwatchTellApartInGrey) {
    const std::vector<const ColorPlatformConfig*> colors = Colors();
    // With fewer than two colors there would be no pair, and the test would pass without comparing
    // anything.
    ASSERT_GE(colors.size(), 2u);
    std::vector<Grey> platforms;
    std::vector<Grey> swatches;
    for (const ColorPlatformConfig* color : colors)
        platforms.push_back(Platform(color));
    for (const ColorPlatformConfig* color : colors)
        swatches.push_back(Swatch(color));
    ExpectEveryPairApart(platforms, "the platforms");
    ExpectEveryPairApart(swatches, "the swatches");
}

}  // namespace
}  // namespace game
