#pragma once

#include <memory>

namespace engine {
class EmojiSource;
class RenderBackend;
class TextMetrics;
class World;
}  // namespace engine

namespace bench {

// The real "Gameplay" scene as a player meets it, for the frame benchmarks:
// the 4x4 map with the given number of bots, the play screen over it, the
// level started and run past the first announcement so that every character
// has woken and the sticker rounds are under way. Draws through the given
// backend (a null one times the CPU side, the GL renderer the whole frame).
class ArenaBenchScene {
public:
    struct Drawing {
        engine::RenderBackend* backend = nullptr;      // required, not owned
        const engine::TextMetrics* metrics = nullptr;  // null: the estimate
        const engine::EmojiSource* emoji = nullptr;    // null: drawn shapes
    };

    ArenaBenchScene(int bots, const Drawing& drawing);
    ~ArenaBenchScene();
    ArenaBenchScene(const ArenaBenchScene&) = delete;
    ArenaBenchScene& operator=(const ArenaBenchScene&) = delete;

    // One frame of 1/60 s. A level that was lost or won, or that lost half its
    // bots, is started again first (outside any timing the caller does).
    void KeepRoundRunning();
    void StepFrame();
    int botCount() const;
    engine::World& world() { return *_world; }

private:
    int _bots;
    std::unique_ptr<engine::World> _world;
};

}  // namespace bench
