/*
 * Draws small scenes into a hidden window and reads the pixels back, so the renderer is judged by
 * its picture. The fixture opens the window, connects the renderer to the render system and sets a
 * plain blue sky; a test adds objects or canvas calls, draws a frame and samples points whose
 * places follow from the camera. The last test builds the demo scene through DrawDemo, once for
 * OpenGL and once for OpenGL ES, and compares the two pictures byte by byte.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDemo.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextRasterizer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

using engine::Color;
using engine::Vec3;

struct Pixel {
    int r, g, b;
};

Pixel At(const engine::Image& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

// Each channel may be off by the tolerance, 8 steps of 255 unless the caller passes another; alpha
// is not looked at.
bool Near(Pixel pixel, int r, int g, int b, int tolerance = 8) {
    return std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance &&
           std::abs(pixel.b - b) <= tolerance;
}

// A 200 x 200 offscreen window, a renderer on it and a world that draws
// through it; the camera sits at z = -5 looking along +Z with a 60 degree view.
class GlRendererTest : public ::testing::Test {
protected:
    // A failed assert returns from Open alone, but GoogleTest sees the fatal failure after SetUp
    // and skips the test body.
    void Open(bool gles) {
        // The last argument, 0, keeps a video driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowSettings settings = WindowSettings::Hidden(200, 200);
        settings.preferGles = gles;
        std::string error;
        window = SdlWindow::Create(settings, error);
        ASSERT_TRUE(window) << error;
        renderer = GlRenderer::Create(*window, &text, error);
        ASSERT_TRUE(renderer) << error;
        renderer->SetPresent(false);
        system = &world.System<engine::RenderSystem>();
        system->SetBackend(renderer.get());
        system->SetTextMetrics(&text);
        system->SetEmojiSource(&text);
        engine::RenderEnvironment& environment = system->environment();
        environment.fog = false;
        // One color for top and bottom makes the background flat, so tests can read 0, 0, 255 as a
        // spot where nothing was drawn.
        environment.skyTop = environment.skyBottom = Color(0, 0, 1, 1);
        engine::GameObject* cameraObject = world.CreateGameObject("camera");
        cameraObject->transform().SetPosition({0, 0, -5});
        cameraObject->AddComponent<engine::Camera>()->fieldOfView = 60;
    }

    void SetUp() override { Open(false); }

    void TearDown() override {
        // Still null if Open stopped early. The backend is detached first because world lives on
        // after this method, and the renderer goes before the window it was created on.
        if (system)
            system->SetBackend(nullptr);
        renderer.reset();
        window.reset();
    }

    engine::MeshRenderer* AddBox(const Vec3& position, const Color& color, float size = 1) {
        engine::GameObject* object = world.CreateGameObject("box");
        object->transform().SetPosition(position);
        auto material = engine::Material::Create(color);
        // Without lighting a pixel shows the material's color as given, which lets tests compare
        // it with fixed values.
        material->unlit = true;
        return object->AddComponent<engine::MeshRenderer>(engine::MeshGenerator::Box(Vec3(size)), material);
    }

    engine::Image Frame() {
        // The step does the drawing, so objects and canvas calls added before it are in the
        // returned picture.
        world.StepFrame();
        return renderer->ReadPixels();
    }

    // The renderer is given this object's address, so it is declared first and destroyed last.
    TextRasterizer text;
    engine::World world;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    engine::RenderSystem* system = nullptr;
};

TEST_F(GlRendererTest, MeshesFaceTheCameraAndThePictureIsNotMirrored) {
    // At distance d a 60 degree view reaches 0.577 d from its center. The front of this box is 4.5
    // away, where 2.6 units span 100 pixels, so a unit is about 38 pixels and the face ends 19
    // pixels from the middle.
    AddBox({0, 0, 0}, Color(1, 0, 0, 1));
    // Its front is 4.75 away, where 2.74 units span 100 pixels, so 1.6 units put its middle 58
    // pixels to the side, the offset sampled below.
    AddBox({1.6f, 0, 0}, Color(0, 1, 0, 1), 0.5f);
    const engine::Image image = Frame();
    ASSERT_EQ(image.width, 200);
    EXPECT_TRUE(Near(At(image, 100, 100), 255, 0, 0));
    // +X is the camera's right.
    EXPECT_TRUE(Near(At(image, 100 + 58, 100), 0, 255, 0));
    // A mirrored picture would show the green box here instead of sky.
    EXPECT_TRUE(Near(At(image, 100 - 58, 100), 0, 0, 255));
    EXPECT_TRUE(Near(At(image, 5, 5), 0, 0, 255));
}

TEST_F(GlRendererTest, LightingShadesFacesAndFogFadesDistance) {
    engine::GameObject* object = world.CreateGameObject("lit");
    // The turn points a vertical edge at the camera, so columns left and right of 100 show two
    // different faces.
    object->transform().SetRotation(engine::Quaternion::Euler(0, 45, 0));
    auto material = engine::Material::Create(Color(0.8f, 0.8f, 0.8f, 1));
    object->AddComponent<engine::MeshRenderer>(engine::MeshGenerator::Box(Vec3(1.4f)), material);
    system->environment().sunDirection = glm::normalize(Vec3(1, 0, 0.2f));  // light from the left
    const engine::Image lit = Frame();
    const Pixel left = At(lit, 100 - 20, 100);
    const Pixel right = At(lit, 100 + 20, 100);
    EXPECT_GT(left.r, right.r + 20);  // the face towards the sun is brighter

    system->environment().fog = true;
    system->environment().fogColor = Color(1, 0, 1, 1);
    system->environment().fogStart = 0;
    // The nearest edge is about 4 units away, so with full fog at 4.5 the center is mostly fog
    // color. Magenta has no green, hence the wide lead asked of red over green.
    system->environment().fogEnd = 4.5f;
    const engine::Image fogged = Frame();
    const Pixel center = At(fogged, 100, 100);
    EXPECT_GT(center.b, 150);  // pulled towards magenta
    EXPECT_GT(center.r, center.g + 60);
}

TEST_F(GlRendererTest, OutlineSurroundsTheSilhouetteAndOverlayTintsIt) {
    engine::MeshRenderer* box = AddBox({0, 0, 0}, Color(1, 0, 0, 1));
    auto* highlight = box->gameObject().AddComponent<engine::HighlightEffect>();
    highlight->highlighted = true;
    highlight->outlineColor = Color(1, 1, 0, 1);
    // The red face ends about 19 pixels from the center, so the sample at 23 lies just outside it,
    // in the outline, and the one at 40 lies beyond the outline.
    highlight->outlineWidth = 0.3f;
    const engine::Image outlined = Frame();
    EXPECT_TRUE(Near(At(outlined, 100, 100 - 23), 255, 255, 0));
    EXPECT_TRUE(Near(At(outlined, 100, 100 - 40), 0, 0, 255));
    EXPECT_TRUE(Near(At(outlined, 100, 100), 255, 0, 0));

    highlight->overlay = 1;
    highlight->overlayColor = Color::White();
    const engine::Image flashed = Frame();
    EXPECT_TRUE(Near(At(flashed, 100, 100), 255, 255, 255));
}

TEST_F(GlRendererTest, AMeshSmallOnScreenIsDrawnWithItsCoarseVersion) {
    // The coarse version is painted green, so the picture tells which one was drawn.
    auto fine = engine::MeshGenerator::Box(Vec3(1));
    auto coarse = engine::MeshGenerator::Box(Vec3(1));
    // Both meshes have the same shape and differ in vertex color alone; the white material lets
    // that color show unchanged.
    coarse->colors.assign(coarse->vertexCount(), Color(0, 1, 0, 1));
    fine->coarse = coarse;
    engine::MeshRenderer* box = AddBox({0, 0, 0}, Color::White());
    box->SetMesh(fine);
    struct Case {
        float coarseBelowPixels;
        Pixel center;
    };
    // The box stands about 100 pixels tall (its bounding sphere about 170).
    for (const Case& test : {Case{400, {0, 255, 0}}, Case{40, {255, 255, 255}}}) {
        SCOPED_TRACE(test.coarseBelowPixels);
        // The box's measured size must fall between the two limits: under 400 the coarse mesh is
        // drawn, while at 40 the fine one stays. The mesh is edited in place, and the next frame
        // has to pick that up.
        fine->coarseBelowPixels = test.coarseBelowPixels;
        const Pixel center = At(Frame(), 100, 100);
        EXPECT_TRUE(Near(center, test.center.r, test.center.g, test.center.b));
    }
}

TEST_F(GlRendererTest, BlobShadowsDarkenTheGroundUnderThem) {
    // A white floor seen from above, a shadow in its middle.
    engine::GameObject* cameraObject = world.Find("camera");
    cameraObject->transform().SetPosition({0, 5, 0});
    cameraObject->transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    engine::MeshRenderer* floor = AddBox({0, -0.5f, 0}, Color::White(), 1);
    // The box reaches from y -1 to 0, so its top is the ground at height 0. Its 10 units cover the
    // 5.8 that the camera sees from 5 above.
    floor->transform().SetLocalScale({10, 1, 10});
    engine::GameObject* character = world.CreateGameObject("character");
    auto* shadow = character->AddComponent<engine::BlobShadow>();
    // Here a unit is about 35 pixels, so the shadow ends well before the sample 60 pixels out.
    // Half opacity brings white to about 128, inside the range of 90 to 160 allowed below.
    shadow->radius = 1;
    shadow->opacity = 0.5f;
    const engine::Image image = Frame();
    const Pixel center = At(image, 100, 100);
    EXPECT_LT(center.r, 160);
    EXPECT_GT(center.r, 90);
    EXPECT_TRUE(Near(At(image, 100 + 60, 100), 255, 255, 255));
}

TEST_F(GlRendererTest, SpritesShowTheirPictureAndScaledScenesStillFillTheWindow) {
    engine::Image picture(2, 2);
    for (int index = 0; index < 4; ++index) {
        std::uint8_t* pixel = &picture.pixels[index * 4];
        pixel[0] = 255, pixel[1] = 0, pixel[2] = 255, pixel[3] = 255;
    }
    engine::GameObject* object = world.CreateGameObject("sprite");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = {system->CreateTexture(picture, false), {0, 0, 1, 1}, 2, 2};
    sprite->size = {2, 2};
    const engine::Image full = Frame();
    EXPECT_TRUE(Near(At(full, 100, 100), 255, 0, 255));

    // The scene is now drawn at half size, yet the picture read back keeps the window's size:
    // points 100 and 195 would not exist in one 100 pixels wide.
    engine::Screen::SetResolution(100, 100, true);
    EXPECT_EQ(engine::Screen::width(), 100);
    EXPECT_EQ(engine::Screen::nativeWidth(), 200);
    const engine::Image half = Frame();
    EXPECT_TRUE(Near(At(half, 100, 100), 255, 0, 255));
    EXPECT_TRUE(Near(At(half, 5, 195), 0, 0, 255));
}

TEST_F(GlRendererTest, CanvasDrawsImagesFillsCornersAndTextOverTheScene) {
    engine::Canvas2D& canvas = system->canvas();
    // Sizes go through the same conversion as positions, which works because canvas and pixels
    // share the origin 0, 0.
    auto toCanvas = [&](float x, float y, float w, float h) {
        const engine::Vec2 corner = canvas.PixelToCanvas({x, y});
        const engine::Vec2 size = canvas.PixelToCanvas({w, h});
        return engine::Rect{corner.x, corner.y, size.x, size.y};
    };
    engine::ImageStyle white;
    white.color = Color::White();
    canvas.DrawImage(toCanvas(0, 0, 20, 20), white);
    engine::ImageStyle half = white;
    half.color = Color(0, 1, 0, 1);
    half.filled = true;
    half.fillAmount = 0.5f;
    // Spans x 20 to 80 and is filled up to 50, so 30 is green and 70 still shows the sky.
    canvas.DrawImage(toCanvas(20, 150, 60, 30), half);
    engine::ImageStyle vertical = half;
    vertical.fillMethod = engine::FillMethod::Vertical;  // from the bottom
    // Spans y 150 to 190 with the lower half filled, so 185 is green and 155 is not.
    canvas.DrawImage(toCanvas(100, 150, 30, 40), vertical);
    engine::ImageStyle radial = half;
    radial.fillMethod =
        engine::FillMethod::Radial360;  // from the bottom, clockwise: a quarter is the lower left
    radial.fillAmount = 0.25f;
    // The center is at 165, 165, so of the three points sampled only 150, 180 lies in the filled
    // quarter.
    canvas.DrawImage(toCanvas(140, 140, 50, 50), radial);
    engine::ImageStyle rounded = white;
    // The corner's arc is centered at 140, 40; the sample at 121, 21 is about 27 pixels from it,
    // past the radius of 20, and so is cut away.
    rounded.cornerRadius = canvas.PixelToCanvas({20, 0}).x;
    canvas.DrawImage(toCanvas(120, 20, 60, 60), rounded);
    canvas.DrawImage(toCanvas(0, 100, 200, 40), white);
    engine::TextStyle style;
    style.fontSize = canvas.PixelToCanvas({30, 0}).x;
    style.color = Color::Black();
    // Follows the white strip so that the letters lie on top of it, where they can be counted as
    // dark pixels.
    canvas.DrawText(toCanvas(0, 100, 200, 40), "Hello", style);

    const engine::Image image = Frame();
    EXPECT_TRUE(Near(At(image, 10, 10), 255, 255, 255));
    EXPECT_TRUE(Near(At(image, 30, 165), 0, 255, 0));
    EXPECT_TRUE(Near(At(image, 70, 165), 0, 0, 255));
    EXPECT_TRUE(Near(At(image, 115, 185), 0, 255, 0));
    EXPECT_TRUE(Near(At(image, 115, 155), 0, 0, 255));
    EXPECT_TRUE(Near(At(image, 150, 180), 0, 255, 0));
    EXPECT_TRUE(Near(At(image, 180, 180), 0, 0, 255));
    EXPECT_TRUE(Near(At(image, 150, 150), 0, 0, 255));
    EXPECT_TRUE(Near(At(image, 121, 21), 0, 0, 255));  // cut corner
    EXPECT_TRUE(Near(At(image, 150, 50), 255, 255, 255));
    int dark = 0;
    for (int y = 100; y < 140; ++y) {
        for (int x = 0; x < 200; ++x)
            dark += At(image, x, y).r < 100;
    }
    // Without a font no letters are expected, and the strip must then hold no dark pixel at all.
    if (text.hasTextFont()) {
        EXPECT_GT(dark, 50);
    } else {
        EXPECT_EQ(dark, 0);
    }
    // The canvas is cleared for the next frame.
    EXPECT_TRUE(Near(At(Frame(), 10, 10), 0, 0, 255));
}

TEST_F(GlRendererTest, TextOutlinesAndShadowsGrowTheLettersByTheirWidth) {
    if (!text.hasTextFont())
        GTEST_SKIP() << "no text font";
    engine::Canvas2D& canvas = system->canvas();
    // Canvas units per screen pixel; the sizes below are multiplied by it so that the checks can
    // work in pixels.
    const float pixel = canvas.PixelToCanvas({1, 0}).x;
    constexpr float kOutline = 4;
    constexpr float kShadow = 10;
    engine::TextStyle style;
    style.fontSize = 70 * pixel;
    style.color = Color::White();
    style.outlineWidth = kOutline * pixel;
    style.outlineColor = Color(1, 0, 0, 1);
    style.shadow = true;
    style.shadowOffset = engine::Vec2(kShadow, kShadow) * pixel;
    style.shadowColor = Color(0, 1, 0, 1);
    canvas.DrawText(engine::Rect{0, 0, 200 * pixel, 200 * pixel}, "Hi", style);
    const engine::Image image = Frame();

    auto isFill = [&](int x, int y) { return Near(At(image, x, y), 255, 255, 255, 40); };
    // Gives the distance to the closest letter pixel up to 9 away on each axis, or 99 if there is
    // none. That reach has to exceed the largest limit checked, 5.5. The bounds are tested before
    // the pixel is read, because the shadow check passes points left of and above the picture.
    auto nearestFill = [&](int x, int y) {
        float best = 99;
        for (int dy = -9; dy <= 9; ++dy) {
            for (int dx = -9; dx <= 9; ++dx) {
                const int fx = x + dx;
                const int fy = y + dy;
                if (fx >= 0 && fy >= 0 && fx < 200 && fy < 200 && isFill(fx, fy))
                    best = std::min(best, std::sqrt(float(dx * dx + dy * dy)));
            }
        }
        return best;
    };
    int outline = 0;
    int shadow = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Pixels are sorted by color into outline, sky and shadow; blended edge pixels that
            // match none of them are not judged.
            const Pixel here = At(image, x, y);
            const float distance = nearestFill(x, y);
            if (Near(here, 255, 0, 0, 40)) {
                ++outline;
                EXPECT_LE(distance, kOutline + 1.5f) << x << "," << y;
            } else if (Near(here, 0, 0, 255, 40)) {
                // Sky closer than 2.5 pixels to a letter would mean a gap in the outline.
                EXPECT_GE(distance, kOutline - 1.5f) << x << "," << y;
            } else if (Near(here, 0, 255, 0, 40)) {
                ++shadow;
                // The shadow is the outlined letters moved down and right.
                EXPECT_GT(distance, kOutline - 1.5f) << x << "," << y;
                // Undoes the shadow's shift: 10 pixels up and left of a shadow pixel there must be
                // a letter or its outline.
                EXPECT_LE(nearestFill(x - int(kShadow), y - int(kShadow)), kOutline + 1.5f) << x << "," << y;
            }
        }
    }
    // Without these minimums the loop above would also pass on a picture with no text.
    EXPECT_GT(outline, 200);
    EXPECT_GT(shadow, 100);
}

TEST_F(GlRendererTest, ScreenshotIsAPngOfTheFrame) {
    AddBox({0, 0, 0}, Color(1, 0, 0, 1));
    // The process id keeps test runs at the same time from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() / ("knock-shot-" + std::to_string(::getpid()) + ".png");
    system->ScheduleScreenshot(0, path.string());
    world.StepFrame();
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // A PNG file starts with one non-text byte followed by these three letters, so the comparison
    // skips the first.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::filesystem::remove(path);

    // The folder does not exist: the frame must still complete and leave no file behind.
    system->ScheduleScreenshot(0, "/nonexistent-directory/shot.png");
    world.StepFrame();
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-directory/shot.png"));
}

// The demo scene drawn in a fresh world on a 180 x 320 window; false when no such context.
bool DrawDemo(bool gles, engine::Image& image, GlslDialect& dialect) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowSettings settings = WindowSettings::Hidden(180, 320);
    settings.preferGles = gles;
    std::string error;
    auto window = SdlWindow::Create(settings, error);
    if (!window)
        return false;
    TextRasterizer text;
    auto renderer = GlRenderer::Create(*window, &text, error);
    if (!renderer)
        return false;
    renderer->SetPresent(false);
    // A fixed seed gives both calls the same random numbers, so the two pictures can be compared.
    engine::Random::Shared().Seed(3);
    engine::World world;
    auto& system = world.System<engine::RenderSystem>();
    system.SetBackend(renderer.get());
    system.SetTextMetrics(&text);
    system.SetEmojiSource(&text);
    engine::RenderDemo::Build(world);
    world.StepFrame();
    world.StepFrame();
    image = renderer->ReadPixels();
    // The window setting is a preference, so the dialect really in use is reported for the caller
    // to check.
    dialect = renderer->dialect();
    // Locals die in reverse order, world before renderer; detaching first leaves the world no
    // backend to reach while it goes.
    system.SetBackend(nullptr);
    return true;
}

TEST(GlRendererDialects, TheDemoSceneLooksTheSameOnOpenGlAndOpenGlEs) {
    engine::Image desktop;
    engine::Image es;
    GlslDialect desktopDialect{};
    GlslDialect esDialect{};
    ASSERT_TRUE(DrawDemo(false, desktop, desktopDialect));
    EXPECT_EQ(desktopDialect, GlslDialect::Core330);
    // A context that turns out not to be ES would say nothing about ES, so the test is skipped
    // then.
    if (!DrawDemo(true, es, esDialect) || esDialect != GlslDialect::Es300)
        GTEST_SKIP() << "no OpenGL ES context";
    ASSERT_EQ(desktop.pixels.size(), es.pixels.size());
    int differing = 0;
    for (std::size_t index = 0; index < desktop.pixels.size(); ++index) {
        // The bytes are subtracted as int, so the difference can go negative without wrapping; up
        // to 2 steps count as equal.
        differing += std::abs(desktop.pixels[index] - es.pixels[index]) > 2;
    }
    // A picture of 180 by 320 has 230400 bytes, so fewer than 1152 of them, half a percent, may
    // differ.
    EXPECT_LT(differing, static_cast<int>(desktop.pixels.size() / 200));
}

}  // namespace
}  // namespace platform
