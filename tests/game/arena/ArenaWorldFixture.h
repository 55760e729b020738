#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/ArenaScene.h"
#include "game/arena/Background.h"
#include "game/arena/Bot.h"
#include "game/arena/GameController.h"
#include "game/arena/Map.h"
#include "game/arena/Platform.h"
#include "game/arena/Player.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameHost.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/screens/LevelPanelLinks.h"
#include "game/ui/GUIManager.h"
#include "platform/headless/NullRenderer.h"

namespace game::testing {

// A theme of the given sticker pictures on the cream plate, with the
// orchard's scenery.
inline std::shared_ptr<const ThemeConfig> TestTheme(const std::vector<std::string>& pictures,
                                                    const std::string& scenery = "OrchardScenery") {
    auto theme = std::make_shared<ThemeConfig>();
    theme->name = "Test " + scenery;
    theme->Background = scenery;
    theme->FogColor = engine::Color::FromBytes(200, 230, 250);
    for (const std::string& picture : pictures)
        theme->Stickers.push_back({"plate_cream", picture});
    return theme;
}

inline std::shared_ptr<const ThemeConfig> EightStickerTheme() {
    return TestTheme(
        {"apple", "banana", "grapes", "watermelon", "strawberry", "cherries", "pineapple", "carrot"});
}

// The real "Gameplay" scene on the virtual clock, with a disabled game
// manager holding the saved data (so that nothing starts the game around
// it), a null renderer (so that sticker pictures are real textures), and
// test level configurations.
class ArenaWorldTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit ArenaWorldTest(std::uint64_t seed = 7) {
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info)
                warnings.emplace_back(line);
        });
        engine::Log::SetStderrEnabled(false);
        MakeWorld(seed);
    }

    ~ArenaWorldTest() override {
        DropWorld();
        engine::Log::RemoveSink(_sink);
        engine::Log::SetStderrEnabled(true);
    }

    // A new world with the arena scene and the test levels, the draws seeded.
    void MakeWorld(std::uint64_t seed) {
        engine::ProcessState::ResetAll();
        // The arena's rules are under test here, not the ads around them.
        GameLinks::Current().shouldShowAds = [] { return std::optional<bool>(false); };
        if (!ShippedContent::IsInstalled())
            ShippedContent::LoadFromContentPaths();
        engine::Random::Shared().Seed(seed);

        world = std::make_unique<engine::World>();
        world->System<engine::RenderSystem>().SetBackend(&renderer);
        manager = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false);
        config = ConfigManager::Instance();
        config->Levels = {{MapType::Square3X3, 3, EightStickerTheme()}};
        BuildArenaScene(*world);
        // The level-end panels the arena's outcomes open, as the boot links them.
        LinkLevelPanels();
        controller = GameController::Existing();
        Frames(1);
    }

    void DropWorld() {
        if (!world)
            return;
        world->System<engine::RenderSystem>().SetBackend(nullptr);
        world.reset();
        engine::ProcessState::ResetAll();
    }

    // Builds the level as the main screen does (the saved level is `level`).
    void Build(int level, LEVEL_TYPE type = LEVEL_TYPE::DEFAULT) {
        manager->data.user.level = level;
        controller->Init(level, type);
    }
    // Builds and starts the level, and lets the characters wake.
    void Start(int level, LEVEL_TYPE type = LEVEL_TYPE::DEFAULT) {
        Build(level, type);
        controller->StartGame();
        Frames(2);
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            world->StepFrame(kFrame);
    }
    void Run(double seconds) {
        const double end = world->time().time + seconds - 1e-9;
        while (world->time().time < end)
            world->StepFrame(kFrame);
    }
    // Runs until the condition holds or the time is up; the time it took.
    template <typename Condition>
    double RunUntil(Condition condition, double limit) {
        const double start = world->time().time;
        while (!condition() && world->time().time - start < limit)
            world->StepFrame(kFrame);
        return world->time().time - start;
    }

    // Holds every character where it stands, so that the world's rules can
    // run for many rounds without anyone falling off: bodies kinematic, the
    // match's orders still given.
    void PinCharacters() {
        auto pin = [](engine::Component* character) {
            if (!character)
                return;
            if (auto* body = character->GetComponent<engine::Rigidbody>())
                body->SetKinematic(true);
        };
        pin(Player::Instance.Get());
        for (const auto& bot : controller->GetBots())
            pin(bot.Get());
    }

    std::vector<Platform*> Platforms() const { return controller->map()->LivePlatforms(); }
    std::vector<Platform*> SafePlatforms() const {
        std::vector<Platform*> safe;
        for (Platform* platform : Platforms()) {
            if (!platform->willFall)
                safe.push_back(platform);
        }
        return safe;
    }
    // Platforms that show a sticker other than the announced one.
    std::vector<Platform*> DecoyPlatforms() const {
        std::vector<Platform*> decoys;
        for (Platform* platform : Platforms()) {
            if (platform->willFall && platform->stickerRend && platform->stickerRend->sprite)
                decoys.push_back(platform);
        }
        return decoys;
    }
    engine::Sprite BoardPicture() const {
        const Background* scenery = controller->background();
        return scenery && scenery->boardStickerRend ? scenery->boardStickerRend->sprite : engine::Sprite{};
    }

    // Every object below the controller of that kind, active or not.
    template <typename T>
    std::size_t CountUnderController() const {
        return controller->gameObject().GetComponentsInChildren<T>(true).size();
    }

    platform::NullRenderer renderer;
    std::unique_ptr<engine::World> world;
    GameManager* manager = nullptr;
    ConfigManager* config = nullptr;
    GameController* controller = nullptr;
    std::vector<std::string> warnings;

private:
    int _sink = 0;
};

}  // namespace game::testing
