/*
 * Builds the gameplay scene for frame benchmarks and runs level 1 until a round is under way. The
 * constructor does all of the set-up; the caller then pairs KeepRoundRunning, which may restart
 * the level, with StepFrame, which advances 1/60 s.
 */
#include "bench/arena/ArenaBenchScene.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/arena/ArenaScene.h"
#include "game/arena/GameController.h"
#include "game/core/ConfigManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/flow/LevelFlow.h"
#include "game/screens/LevelPanelLinks.h"

#include <optional>

namespace bench {

namespace {

constexpr double kFrame = 1.0 / 60.0;

}  // namespace

ArenaBenchScene::ArenaBenchScene(int bots, const Drawing& drawing) : _bots(bots) {
    engine::Log::SetStderrEnabled(false);
    if (!game::ShippedContent::IsInstalled())
        game::ShippedContent::LoadFromContentPaths();
    game::GameLinks::Current().shouldShowAds = [] { return std::optional<bool>(false); };
    // A fixed seed, set before the world exists, starts every scene from the same random sequence.
    engine::Random::Shared().Seed(11);
    _world = std::make_unique<engine::World>();
    auto& render = _world->System<engine::RenderSystem>();
    render.SetBackend(drawing.backend);
    render.SetTextMetrics(drawing.metrics);
    render.SetEmojiSource(drawing.emoji);
    auto* manager = _world->CreateGameObject("GameManager")->AddComponent<game::GameManager>();
    manager->SetEnabled(false);
    game::ConfigManager* config = game::ConfigManager::Instance();
    config->Levels.front().MapType = game::MapType::Square4X4;
    config->Levels.front().BotAmount = bots;
    game::BuildArenaScene(*_world);
    // The play screen stands over the measured frames as it does in play.
    game::LinkLevelPanels();
    _world->StepFrame(kFrame);
    game::LevelFlow::StartLevelDirectly(1);
    // 150 frames of 1/60 s make 2.5 game seconds.
    for (int frame = 0; frame < 150; ++frame)
        _world->StepFrame(kFrame);
}

ArenaBenchScene::~ArenaBenchScene() {
    // The drawing parts belong to the caller, so the render system lets go of them before the
    // world is destroyed. Logging returns last, which keeps the teardown quiet.
    auto& render = _world->System<engine::RenderSystem>();
    render.SetBackend(nullptr);
    render.SetTextMetrics(nullptr);
    render.SetEmojiSource(nullptr);
    _world.reset();
    engine::Log::SetStderrEnabled(true);
}

void ArenaBenchScene::KeepRoundRunning() {
    game::GameController* controller = game::GameController::Existing();
    // Integer division: with 15 bots the limit is 7, so 7 left plays on and 6 restarts the level.
    if (controller->isLevelPass() || botCount() < _bots / 2)
        game::LevelFlow::StartLevelDirectly(1);
}

void ArenaBenchScene::StepFrame() {
    _world->StepFrame(kFrame);
}

int ArenaBenchScene::botCount() const {
    return static_cast<int>(game::GameController::Existing()->GetBots().size());
}

}  // namespace bench
