#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// A headless world on the virtual clock with its tween manager, and a journal that callbacks write to.
class TweenTestWorld : public ::testing::Test {
protected:
    // Frames of a quarter second: exact in binary, so positions add up without rounding.
    void Frames(int count, double seconds = 0.25) {
        for (int frame = 0; frame < count; ++frame)
            world.StepFrame(seconds);
    }
    std::function<void()> Note(std::string entry) {
        return [this, entry] { journal.push_back(entry); };
    }

    std::vector<std::string> journal;  // declared first: it outlives the world and its tweens
    World world;
    TweenManager& tweens = world.System<TweenManager>();
    float value = 0;
    // A getter and setter over `value`.
    std::function<float()> Get() {
        return [this] { return value; };
    }
    std::function<void(float)> Set() {
        return [this](float v) { value = v; };
    }
};

using Journal = std::vector<std::string>;

}  // namespace engine
