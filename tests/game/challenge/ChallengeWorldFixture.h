/*
 * Gives the challenge tests a scene to play in without a window: helpers put together small
 * courses, and the fixture builds the scene of one, steps its clock by hand and steers the player.
 * A test calls MakeWorld first, which sets the manager and controller pointers, then StartCourse,
 * and after that uses Stick or PutPlayer while Frames, Run or RunUntil advance time. Both pointers
 * belong to the world and are good only until DropWorld, which MakeWorld also calls before
 * building anew.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSystem.h"
#include "game/audio/AudioAssistant.h"
#include "game/challenge/ChallengeCourse.h"
#include "game/challenge/ChallengeGameController.h"
#include "game/challenge/ChallengePlayer.h"
#include "game/challenge/ChallengeScene.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameHost.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/screens/LevelEndScreens.h"
#include "game/ui/GUIManager.h"
#include "platform/headless/NullRenderer.h"

namespace game::testing {

using Piece = ChallengeCourse::Piece;
using Kind = ChallengeCourse::Kind;

// The position is the middle of the platform's top, not of its body. The kind is left at Piece's
// default.
inline Piece Still(engine::Vec3 top, engine::Vec3 size) {
    Piece piece;
    piece.position = top;
    piece.size = size;
    return piece;
}

// The target is an offset from the start: to {8, 0, 0} from {0, 0, 6} ends at {8, 0, 6}.
inline Piece Shuttle(engine::Vec3 top, engine::Vec3 size, engine::Vec3 to, float moveTime, float waitTime) {
    Piece piece = Still(top, size);
    piece.kind = Kind::Moving;
    piece.to = to;
    piece.moveTime = moveTime;
    piece.waitTime = waitTime;
    return piece;
}

// A one-section course of the given platforms, from spawn to finish, with
// checkpoints at the given points (they need not pass the course check:
// tests build courses the check would refuse, to reach the cases they need).
inline ChallengeCourse TestCourse(std::vector<Piece> pieces, engine::Vec3 spawn, engine::Vec3 finish,
                                  std::vector<engine::Vec3> checkpoints = {}) {
    ChallengeCourse course;
    course.playerSpawn = spawn;
    course.finish = finish;
    // At least one section is made, so the platforms have a place even without checkpoints. The
    // first section takes them all; with two checkpoints the second section holds nothing but its
    // name and checkpoint.
    for (std::size_t index = 0; index < std::max<std::size_t>(1, checkpoints.size()); ++index) {
        ChallengeCourse::Section section;
        section.name = "Section " + std::to_string(index);
        if (index == 0)
            section.pieces = std::move(pieces);
        if (index < checkpoints.size())
            section.checkpoint = ChallengeCourse::CheckPoint{checkpoints[index]};
        course.sections.push_back(std::move(section));
    }
    return course;
}

// A straight runway from z -5 to 105 at height 0: spawn at 0, finish at 100.
inline ChallengeCourse Runway(std::vector<engine::Vec3> checkpoints = {}) {
    return TestCourse({Still({0, 0, 50}, {8, 1, 110})}, {0, 0, 0}, {0, 0, 100}, std::move(checkpoints));
}

// The real "Challenge" scene of a given course on the virtual clock, with a
// disabled game manager holding the saved data.
class ChallengeWorldTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    ChallengeWorldTest() {
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info)
                warnings.emplace_back(line);
        });
        engine::Log::SetStderrEnabled(false);
    }

    ~ChallengeWorldTest() override {
        // The world goes while the sink is still attached, so warnings from its teardown are
        // collected too and stay off stderr.
        DropWorld();
        engine::Log::RemoveSink(_sink);
        engine::Log::SetStderrEnabled(true);
    }

    void MakeWorld(ChallengeCourse course, std::uint64_t seed = 7) {
        DropWorld();
        engine::ProcessState::ResetAll();
        GameLinks::Current().shouldShowAds = [] { return std::optional<bool>(false); };
        if (!ShippedContent::IsInstalled())
            ShippedContent::LoadFromContentPaths();
        engine::Random::Shared().Seed(seed);
        // The scene builder is handed only the world, so the course has to be installed before it
        // runs; the controller can be fetched only after it.
        ChallengeCourse::Install(std::move(course));
        RegisterLevelEndScreens();

        world = std::make_unique<engine::World>();
        world->System<engine::RenderSystem>().SetBackend(&renderer);
        manager = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false);
        BuildChallengeScene(*world);
        controller = ChallengeGameController::Instance.Get();
        Frames(1);
    }

    void DropWorld() {
        if (!world)
            return;
        // Detached first, so that the world holds no renderer to call while it is destroyed.
        world->System<engine::RenderSystem>().SetBackend(nullptr);
        world.reset();
        engine::ProcessState::ResetAll();
    }

    // Sets the course up as the main screen does and starts it.
    void StartCourse() {
        controller->Init();
        Frames(2);
        controller->StartGame();
        Frames(2);
    }

    ChallengePlayer* player() const { return controller->player(); }
    engine::Vec3 PlayerAt() const { return player()->transform().position(); }
    void PutPlayer(const engine::Vec3& at) {
        player()->PlaceAt(at);
        Frames(2);
    }

    void Stick(float horizontal, float vertical) {
        world->System<engine::InputSystem>().OnStick(0, engine::Vec2(horizontal, vertical));
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            world->StepFrame(kFrame);
    }
    void Run(double seconds) {
        // The small margin absorbs rounding in the summed frame times: 1.1 s is 66 frames, and a
        // sum a hair short of the end would otherwise cost a 67th.
        const double end = world->time().time + seconds - 1e-9;
        while (world->time().time < end)
            world->StepFrame(kFrame);
    }
    // The condition is tested before the first step, so one that already holds returns 0. Reaching
    // the limit returns as well, without failing the test, so callers check the condition again
    // where it matters.
    template <typename Condition>
    double RunUntil(Condition condition, double limit) {
        const double start = world->time().time;
        while (!condition() && world->time().time - start < limit)
            world->StepFrame(kFrame);
        return world->time().time - start;
    }

    // Declared before the world, and therefore destroyed after it.
    platform::NullRenderer renderer;
    std::unique_ptr<engine::World> world;
    GameManager* manager = nullptr;
    ChallengeGameController* controller = nullptr;
    std::vector<std::string> warnings;

private:
    int _sink = 0;
};

}  // namespace game::testing
