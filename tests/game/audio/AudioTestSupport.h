#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameHost.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "platform/headless/RecordingAudioBackend.h"
#include "platform/headless/RecordingHaptics.h"

namespace game::testing {

// The sound data of the tests: every clip is a synthesised one named after
// its sound, except that Punch2 has no entry (it must fall back to Button).
// Two music tracks: "Background" and "Calm" (the win jingle stands in).
inline SoundConfig TestSoundConfig() {
    SoundConfig config;
    config.volumeBgm = 0.5f;
    config.volumeSfx = 0.8f;
    config.listBgm = {{"Background", "Background"}, {"Calm", "Win"}};
    for (TypeSound type : {TypeSound::Button, TypeSound::Punch1, TypeSound::Punch3, TypeSound::Tick,
                           TypeSound::Reward, TypeSound::Boom}) {
        config.listSfx.emplace_back(type, std::string(TypeSoundName(type)));
    }
    return config;
}

// A fresh world with recording sound and vibration backends, the test sound
// data installed as the shipped content, and the mix buffer empty.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        engine::ProcessState::ResetAll();
        engine::Random::Shared().Seed(4242);
        GameContent content;
        content.audioCfg = TestSoundConfig();
        ShippedContent::Install(std::move(content));

        world = std::make_unique<engine::World>();
        auto recording = std::make_unique<platform::RecordingAudioBackend>();
        sound = recording.get();
        world->System<engine::AudioSystem>().SetBackend(std::move(recording));
        auto vibration = std::make_unique<platform::RecordingHaptics>();
        haptics = vibration.get();
        world->System<engine::AudioSystem>().SetHaptics(std::move(vibration));
    }

    ~AudioTest() override {
        world.reset();
        engine::ProcessState::ResetAll();
    }

    // The audio player on its own object; it wakes now.
    AudioAssistant* CreatePlayer(const std::string& name = "AudioAssistant") {
        return world->CreateGameObject(name)->AddComponent<AudioAssistant>();
    }

    // A game manager holding the player's settings. It is kept from starting
    // the game: only its data matters here.
    GameManager* CreateGameManager() {
        GameManager* manager = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false);
        return manager;
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            world->StepFrame(1.0 / 60.0);
    }

    std::unique_ptr<engine::World> world;
    platform::RecordingAudioBackend* sound = nullptr;
    platform::RecordingHaptics* haptics = nullptr;
};

}  // namespace game::testing
